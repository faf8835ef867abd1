/*
 * Puts each sprite into a half and a full resolution page, then writes the pages and an atlas.json
 * that tells where the sprite's copies lie. Add keeps only the raster numbers that the page
 * builders hand back. Describe turns those into places, which are settled by packing, so Write
 * must finish the pages before it describes an entry. An entry's page number holds for both
 * resolutions.
 */
#include "atlas/atlas_builder.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quorvex::atlas {
namespace {

using engine::Resolution;
using Json = nlohmann::json;

// Both values index two-element arrays, so they must be 0 and 1, and kResolutionNames must follow
// their order.
constexpr std::size_t kHalf = std::size_t(Resolution::Half), kFull = std::size_t(Resolution::Full);
constexpr std::array kResolutionNames{"half", "full"};
constexpr std::array kPageNames{"splash", "game"};

/// Icons and portraits are often drawn far below their size, where they would shimmer without smaller copies.
std::size_t CopiesOf(const Drawing& drawing) {
    constexpr float kLargestIcon = 600;
    // A side of exactly 600 still gets three copies; a border or a longer side leaves just one.
    return drawing.border == engine::Edges{} && std::max(drawing.size.x, drawing.size.y) <= kLargestIcon ? 3 : 1;
}

// A band's file name holds its first row, so a page that has become shorter would not overwrite
// the last bands of an earlier run.
void RemoveOldBands(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().filename();
        const bool ours = std::ranges::any_of(kResolutionNames, [&](auto prefix) { return name.starts_with(prefix); });
        if (ours && name.ends_with(".png")) std::filesystem::remove(file);
    }
}

}  // namespace

AtlasBuilder::AtlasBuilder() {
    pages[kHalf].assign(kPageNames.size(), PageBuilder(Resolution::Half));
    pages[kFull].assign(kPageNames.size(), PageBuilder(Resolution::Full));
}

void AtlasBuilder::Add(const std::string& name, const Drawing& drawing, Image image) {
    // Indexes kPageNames as well as the page builders, so the numbers must match the order of
    // those names.
    Entry entry{name, drawing, name.starts_with("splash/") ? 0u : 1u};
    const engine::Vec2 extent = image.Size();
    Raster raster{std::move(image), extent};
    for (std::size_t copy = 0; copy < CopiesOf(drawing); ++copy) {
        Raster half = raster.Halved();
        entry.rasters[kHalf].push_back(pages[kHalf][entry.page].Add(half));
        // The exchange hands over the larger raster and keeps its half for the next round. From
        // 256 pixels, the full page gets 256, 128 and 64, and the half page 128, 64 and 32.
        entry.rasters[kFull].push_back(pages[kFull][entry.page].Add(std::exchange(raster, std::move(half))));
    }
    entries.push_back(std::move(entry));
}

void AtlasBuilder::Write(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    RemoveOldBands(folder);

    Json catalogue{{"sprites", Json::object()}};
    for (std::size_t resolution : {kHalf, kFull}) {
        for (std::size_t page = 0; page < kPageNames.size(); ++page) {
            const std::string name = fmt::format("{}-{}", kResolutionNames[resolution], kPageNames[page]);
            catalogue["pages"][resolution][page] = pages[resolution][page].Write(folder, name);
        }
    }
    // If a name was added twice, both drawings take room on the page, but the later one replaces
    // the earlier here.
    for (const Entry& entry : entries) catalogue["sprites"][entry.name] = Describe(entry);

    const auto path = folder / "atlas.json";
    // The flush brings a late write error, such as a full disk, into the stream's state before it
    // is tested.
    if (!(std::ofstream(path) << catalogue << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

Json AtlasBuilder::Describe(const Entry& entry) const {
    const auto& [size, border] = entry.drawing;
    Json sprite{{"size", {size.x, size.y}},
                {"border", {border.left, border.bottom, border.right, border.top}},
                {"page", entry.page}};
    for (std::size_t resolution : {kHalf, kFull}) {
        for (std::size_t raster : entry.rasters[resolution]) {
            const auto [visible, texels] = pages[resolution][entry.page].PlaceOf(raster);
            sprite["images"][resolution].push_back({visible.min.x, visible.min.y, visible.max.x, visible.max.y,
                                                    texels.min.x, texels.min.y, texels.max.x, texels.max.y});
        }
    }
    return sprite;
}

}  // namespace quorvex::atlas
