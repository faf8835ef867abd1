/*
 * Collects rasters for one page, packs their visible boxes below the rows that GlyphRows sets
 * aside, and saves the result as PNG bands. Add only stores a raster; Write has Pack assign the
 * corners, then pastes, saves and describes the page. PlaceOf relies on those corners. A raster's
 * number is its position in the items, so their order must not change.
 */
#include "atlas/page_builder.h"

#include <future>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include "engine/render/atlas/page_layout.h"

namespace quorvex::atlas {
namespace {

using engine::Vec2;

/// Filtering reaches one texel past a sprite's edge, and must find that edge again.
constexpr int kExtrusion = 1;
constexpr int kTallestPage = 8192;
/// The pixels in a band: about what can be uploaded in a millisecond.
constexpr int kBandPixels = 1 << 19;

}  // namespace

// The white square goes in through Add during initialisation, which works because items is
// declared, and so constructed, before white.
PageBuilder::PageBuilder(engine::Resolution resolution)
    : width(engine::PageWidth(resolution)),
      top(engine::GlyphRows(resolution)),
      white(Add({Image({2, 2}, {255, 255, 255, 255}), {2, 2}})) {}

std::size_t PageBuilder::Add(Raster raster) {
    const Area visible = raster.image.Visible();
    items.push_back({std::move(raster), visible});
    return items.size() - 1;
}

glm::ivec2 PageBuilder::Pack() {
    std::vector<stbrp_rect> rects;
    for (const Item& item : items) {
        // Room for the repeated edge on both sides: the 2x2 white square takes up 4x4.
        const glm::ivec2 size = item.visible.size + 2 * kExtrusion;
        rects.push_back({.w = size.x, .h = size.y});
    }
    // With a node for each column, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer{};
    stbrp_init_target(&packer, width, kTallestPage - top, nodes.data(), width);
    // The packer sorts the rectangles while it works but restores their order, so rects[i] still
    // belongs to items[i] below.
    if (!stbrp_pack_rects(&packer, rects.data(), int(rects.size()))) {
        throw std::runtime_error(fmt::format(
            "The sprites do not fit a page of {}x{}: lower the data-scale of the largest", width, kTallestPage));
    }

    glm::ivec2 reach{0};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].corner = glm::ivec2{rects[i].x, top + rects[i].y} + kExtrusion;
        reach = glm::max(reach, items[i].corner + items[i].visible.size + kExtrusion);
    }
    return reach;
}

nlohmann::json PageBuilder::Write(const std::filesystem::path& folder, const std::string& name) {
    const glm::ivec2 reach = Pack();
    Image page(reach);
    for (const Item& item : items) page.Paste(item.raster.image, item.visible, item.corner, kExtrusion);

    // A page 2048 wide would get bands of 524288 / 2048 = 256 rows; the last band may be shorter.
    const int bandRows = kBandPixels / width;
    auto bands = nlohmann::json::array();
    std::vector<std::future<void>> writes;
    for (int row = top; row < reach.y; row += bandRows) {
        const std::string file = fmt::format("{}-{:04}.png", name, row);
        const Area band{{0, row}, {reach.x, std::min(bandRows, reach.y - row)}};
        // The tasks read the page through a pointer. The futures wait when destroyed, and they go
        // before the page does, so it outlives the tasks even if a get below throws.
        writes.push_back(std::async(std::launch::async, &Image::Save, &page, band, folder / file));
        bands.push_back({{"file", file}, {"top", row}});
    }
    for (auto& write : writes) write.get();

    // The centre of the square is a full texel away from its edges, so filtering there meets only
    // white.
    const Vec2 whiteTexel = PlaceOf(white).texels.Center();
    return {{"size", {width, reach.y}}, {"white", {whiteTexel.x, whiteTexel.y}}, {"bands", bands}};
}

engine::SpriteImage PageBuilder::PlaceOf(std::size_t raster) const {
    const Item& item = items[raster];
    const Vec2 extent = item.raster.extent;
    // A 5-pixel drawing halves to 3 pixels with an extent of 2.5, so the end is cut to 2.5 and the
    // texels stop midway through the last pixel.
    const Vec2 first = item.visible.corner, last = glm::min(first + Vec2(item.visible.size), extent);
    // Rows count from the top but the visible box from the bottom: rows 2 to 6 of 10 become 0.4 to
    // 0.8.
    return {.visible = {Vec2{first.x, extent.y - last.y} / extent, Vec2{last.x, extent.y - first.y} / extent},
            .texels = {item.corner, Vec2(item.corner) + last - first}};
}

}  // namespace quorvex::atlas
