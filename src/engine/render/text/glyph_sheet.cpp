/*
 * Packs glyph bitmaps into square blocks, each filled in shelves from the top down. Add finds a
 * shelf with ShelfFor, claims the width with margins, and copies the rows; the position it returns
 * counts from the page's corner, not the block's.
 */
#include "engine/render/text/glyph_sheet.h"

#include <algorithm>

#include "engine/render/atlas/page_layout.h"
#include "engine/render/text/font.h"

namespace quorvex::engine {

// Sixteen blocks in eight columns make two rows, and GlyphRows must be as high as these.
static_assert(GlyphRows(Resolution::Full) ==
              PageWidth(Resolution::Full) / GlyphSheet::kColumns * (GlyphSheet::kBlocks / GlyphSheet::kColumns));

GlyphSheet::GlyphSheet(Resolution resolution) : side(PageWidth(resolution) / kColumns) {}

std::optional<Rect> GlyphSheet::Add(int index, const GlyphBitmap& bitmap) {
    Block& block = blocks[index];
    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    Shelf* shelf = ShelfFor(block, size);
    if (!shelf) return std::nullopt;

    const glm::ivec2 corner = glm::ivec2{shelf->used, shelf->top} + kMargin;
    shelf->used += size.x;
    block.coverage.resize(std::size_t(side) * side);
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(bitmap.coverage.begin() + y * bitmap.size.x, bitmap.size.x,
                    block.coverage.begin() + (corner.y + y) * side + corner.x);
    }
    ++block.version;
    return Rect{BlockCorner(index) + corner, BlockCorner(index) + corner + bitmap.size};
}

// Add writes only the glyph and relies on its margin being zero, so the old texels must go along
// with the shelves.
void GlyphSheet::Clear(int block) {
    std::ranges::fill(blocks[block].coverage, 0);
    blocks[block].shelves.clear();
}

GlyphSheet::Shelf* GlyphSheet::ShelfFor(Block& block, glm::ivec2 size) const {
    for (Shelf& shelf : block.shelves) {
        // Limits wasted height: a shelf of 20 takes glyphs from 10 to 20 high, margins included.
        const bool suits = size.y <= shelf.height && 2 * size.y >= shelf.height;
        if (suits && shelf.used + size.x <= side) return &shelf;
    }
    const int top = block.shelves.empty() ? 0 : block.shelves.back().top + block.shelves.back().height;
    if (size.x > side || top + size.y > side) return nullptr;
    // A little headroom lets round letters, which overshoot, share a shelf with flat ones.
    return &block.shelves.emplace_back(Shelf{top, std::min(size.y + 2, side - top)});
}

}  // namespace quorvex::engine
