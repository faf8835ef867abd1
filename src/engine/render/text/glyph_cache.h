#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>

#include "engine/base/math.h"
#include "engine/render/text/font_set.h"
#include "engine/render/text/glyph_sheet.h"

namespace quorvex::engine {

/// A rasterised glyph.
struct GlyphImage {
    /// From the pen, in fractions of the font size with y up. Empty for a space.
    Rect box;
    /// On any atlas page, with y down.
    Rect texels;
};

/// Rasterises glyphs as they are asked for. The sheet's blocks form a ring: the oldest are emptied ahead of need,
/// and whatever is still on screen from them is simply drawn again.
class GlyphCache {
public:
    explicit GlyphCache(FontSet& fonts) : fonts(fonts) {}

    /// Ends the life of the images found so far. A `budgeted` frame makes do with other sizes once it has done its
    /// share of rasterising.
    void BeginFrame(Resolution resolution, bool budgeted);
    /// `outline` is a fraction of the size. Null only when this very frame has filled the whole sheet.
    const GlyphImage* Find(Glyph glyph, float pixels, float outline);

    const std::shared_ptr<GlyphSheet>& Sheet() const { return sheet; }

private:
    /// Orders the sizes of one shape next to each other.
    struct Key {
        std::uint32_t shape = 0;
        int size = 0;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        GlyphImage image;
        int size = 0, block = 0;
    };

    const Entry* Nearest(Key key) const;
    const Entry* Rasterize(Key key, Glyph glyph, float outline);
    bool MoveToNextBlock();
    void Evict(int block);

    FontSet& fonts;
    Resolution resolution = Resolution::Half;
    std::shared_ptr<GlyphSheet> sheet;
    std::pmr::unsynchronized_pool_resource entryMemory;
    std::pmr::map<Key, Entry> entries{&entryMemory};
    std::array<bool, GlyphSheet::kBlocks> usedThisFrame{};
    int currentBlock = 0, budget = 0;
    bool full = false;
    GlyphBitmap bitmap;
};

}  // namespace quorvex::engine
