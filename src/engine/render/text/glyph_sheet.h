#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace quorvex::engine {

struct GlyphBitmap;

/// The pixels of the glyph rows that every atlas page has a copy of. They are cut into square blocks, which are
/// filled, uploaded and emptied one at a time.
class GlyphSheet {
public:
    static constexpr int kColumns = 8, kBlocks = 16;
    /// Clear pixels on every side of a glyph.
    static constexpr int kMargin = 1;

    explicit GlyphSheet(Resolution resolution);

    /// Copies the bitmap into the block and tells where it lies on the page, or nothing if there is no room.
    std::optional<Rect> Add(int block, const GlyphBitmap& bitmap);
    void Clear(int block);
    bool Empty(int block) const { return blocks[block].shelves.empty(); }

    int BlockSide() const { return side; }
    glm::ivec2 BlockCorner(int block) const { return glm::ivec2{block % kColumns, block / kColumns} * side; }
    std::span<const std::uint8_t> Coverage(int block) const { return blocks[block].coverage; }
    /// Grows with every glyph added; 0 for a block that was never used.
    std::uint64_t Version(int block) const { return blocks[block].version; }

private:
    struct Shelf {
        int top = 0, height = 0, used = 0;
    };
    struct Block {
        std::vector<std::uint8_t> coverage;
        std::vector<Shelf> shelves;
        std::uint64_t version = 0;
    };

    Shelf* ShelfFor(Block& block, glm::ivec2 size) const;

    int side;
    std::array<Block, kBlocks> blocks;
};

}  // namespace quorvex::engine
