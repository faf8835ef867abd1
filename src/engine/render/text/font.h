#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/math.h"
#include "engine/render/library_handle.h"
#include "engine/render/text/rich_text.h"

namespace quorvex::engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// The bottom left corner, from the pen, with y up.
    glm::ivec2 corner{0};
    std::vector<std::uint8_t> coverage;
};

/// One font file. HarfBuzz measures and kerns, in fractions of the font size; FreeType draws, without hinting, so
/// that text has the same shape at every size.
class Font {
public:
    struct ShapedGlyph {
        std::uint16_t index = 0;
        /// Which of the shaped symbols it comes from.
        std::size_t symbol = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    explicit Font(const std::filesystem::path& asset);

    bool Has(char32_t code) const;
    float CapitalHeight() const { return capitalHeight; }
    /// The result lasts until the next call.
    std::span<const ShapedGlyph> Shape(std::span<const TextSymbol> symbols);
    /// Draws a glyph of a font `pixels` high, grown by `outline` of that with round joins. It may come out empty.
    void Rasterize(std::uint16_t index, float pixels, float outline, GlyphBitmap& bitmap);

private:
    void OpenRasterizer();

    LibraryHandle<hb_blob_t, hb_blob_destroy> file;
    LibraryHandle<hb_font_t, hb_font_destroy> shaper;
    LibraryHandle<hb_buffer_t, hb_buffer_destroy> buffer;
    LibraryHandle<FT_LibraryRec_, FT_Done_FreeType> library;
    LibraryHandle<FT_FaceRec_, FT_Done_Face> face;
    LibraryHandle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    float unitsPerEm = 1, capitalHeight = 0;
    std::vector<ShapedGlyph> shaped;
};

}  // namespace quorvex::engine
