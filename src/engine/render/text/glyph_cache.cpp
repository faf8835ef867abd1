/*
 * Finds or draws the image of a glyph at a rounded size and outline. Find looks for the nearest
 * stored size and, when that is not good enough, calls Rasterize, which packs the bitmap into the
 * current block of the sheet and moves on round the ring when there is no room. BeginFrame must
 * come first, since it makes the sheet, empties the blocks ahead and resets the budget. Blocks
 * used in the current frame are not evicted, so images found in it stay valid until the next.
 */
#include "engine/render/text/glyph_cache.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace quorvex::engine {
namespace {

constexpr float kSizeSteps = 4, kOutlineSteps = 400, kWidestOutline = 0.25f;
/// Larger text is stretched from this fraction of a block, at which any letter fits with its outline.
constexpr float kLargestSize = 0.55f;
constexpr int kSpareBlocks = 3;
/// Counted in work rather than time, so that equal runs draw equal frames.
constexpr int kFrameBudget = 16, kFillCost = 1, kOutlineCost = 3;

int Quantize(float value, float steps) {
    return int(value * steps + 0.5f);  // NOLINT(bugprone-incorrect-roundings): never negative.
}

}  // namespace

void GlyphCache::BeginFrame(Resolution wanted, bool budgeted) {
    if (!sheet || resolution != wanted) {
        resolution = wanted;
        sheet = std::make_shared<GlyphSheet>(resolution);
        entries.clear();
    }
    for (int ahead = 1; ahead <= kSpareBlocks; ++ahead) Evict((currentBlock + ahead) % GlyphSheet::kBlocks);
    usedThisFrame.fill(false);
    budget = budgeted ? kFrameBudget : std::numeric_limits<int>::max();
    full = false;
}

const GlyphImage* GlyphCache::Find(Glyph glyph, float pixels, float outline) {
    const int stroke = Quantize(std::clamp(outline, 0.f, kWidestOutline), kOutlineSteps);
    // The font, 16 bits of index, and an outline of at most 0.25 * 400 = 100, which fits the low 8
    // bits.
    const Key key{std::uint32_t(glyph.font) << 24 | std::uint32_t(glyph.index) << 8 | std::uint32_t(stroke),
                  Quantize(std::clamp(pixels, 1.f, kLargestSize * float(sheet->BlockSide())), kSizeSteps)};

    const Entry* entry = Nearest(key);
    // Once the budget is spent, a size from half the wanted one upwards will do: for 30 pixels,
    // key size 120, an entry of 60 serves but one of 56 is redrawn, unless the sheet is full.
    const bool goodEnough = entry && (entry->size == key.size || (budget <= 0 && 2 * entry->size >= key.size));
    if (!goodEnough && !full) {
        budget -= stroke > 0 ? kOutlineCost : kFillCost;
        entry = Rasterize(key, glyph, float(stroke) / kOutlineSteps);
    }
    if (!entry) return nullptr;
    usedThisFrame[entry->block] = true;
    return &entry->image;
}

/// The size asked for, else the next larger, else the largest there is.
const GlyphCache::Entry* GlyphCache::Nearest(Key key) const {
    const auto larger = entries.lower_bound(key);
    if (larger != entries.end() && larger->first.shape == key.shape) return &larger->second;
    if (larger != entries.begin() && std::prev(larger)->first.shape == key.shape) return &std::prev(larger)->second;
    return nullptr;
}

const GlyphCache::Entry* GlyphCache::Rasterize(Key key, Glyph glyph, float outline) {
    const float pixels = float(key.size) / kSizeSteps;
    fonts.Get(glyph.font).Rasterize(glyph.index, pixels, outline, bitmap);

    GlyphImage image;
    const int longestSide = std::max(bitmap.size.x, bitmap.size.y);
    // Otherwise the blank image is stored, so that a space is not rasterised at every request.
    if (longestSide > 0 && longestSide + 2 * GlyphSheet::kMargin <= sheet->BlockSide()) {
        auto texels = sheet->Add(currentBlock, bitmap);
        if (!texels && MoveToNextBlock()) texels = sheet->Add(currentBlock, bitmap);
        // No block is free in this frame, so another size must do, or null.
        if (!texels) return Nearest(key);

        // Filtering spreads a glyph by half a texel, which must not be cut off.
        const Edges spread = Edges::All(-0.5f);
        const Rect box = Rect{bitmap.corner, bitmap.corner + bitmap.size}.Inset(spread);
        // Dividing by the size lets one image serve text of other sizes.
        image = {{box.min / pixels, box.max / pixels}, texels->Inset(spread)};
    }
    return &entries.insert_or_assign(key, Entry{image, key.size, currentBlock}).first->second;
}

bool GlyphCache::MoveToNextBlock() {
    for (int ahead = 1; ahead < GlyphSheet::kBlocks; ++ahead) {
        const int block = (currentBlock + ahead) % GlyphSheet::kBlocks;
        // Its texels are already part of this frame and must not change.
        if (usedThisFrame[block]) continue;
        Evict(block);
        currentBlock = block;
        return true;
    }
    full = true;
    return false;
}

void GlyphCache::Evict(int block) {
    if (sheet->Empty(block)) return;
    sheet->Clear(block);
    std::erase_if(entries, [block](const auto& entry) { return entry.second.block == block; });
}

}  // namespace quorvex::engine
