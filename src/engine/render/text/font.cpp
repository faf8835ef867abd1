/*
 * Turns symbols into positioned glyphs with HarfBuzz and glyphs into coverage bitmaps with
 * FreeType, both reading the same file bytes. The constructor sets up shaping only; the first call
 * to Rasterize opens FreeType. Shaping results are divided by the units per em, while Rasterize
 * scales the outline itself, widens it if asked, and lets Fill size the bitmap and draw it.
 */
#include "engine/render/text/font.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <freetype/ftbbox.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include "engine/base/assets.h"

namespace quorvex::engine {
namespace {

using OwnedGlyph = LibraryHandle<FT_GlyphRec, FT_Done_Glyph>;

/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// Ligatures would take the dot off a Turkish i, and cannot be spaced out.
constexpr std::array kFeatures{hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END}};

// The stroker makes a new glyph and, as the last argument asks, leaves the source to its owner.
// Null on failure.
OwnedGlyph Grown(FT_Glyph shape, FT_Stroker stroker, float radius) {
    FT_Stroker_Set(stroker, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return OwnedGlyph(FT_Glyph_StrokeBorder(&shape, stroker, false, false) == 0 ? shape : nullptr);
}

void Fill(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap) {
    FT_BBox box{};
    FT_Outline_Get_BBox(&outline, &box);
    // Rounded outwards so that no edge is lost: x from -10 to 100 in 64ths gives corner -1 and
    // right edge 2, thus a width of 3.
    bitmap.corner = glm::floor(Vec2(box.xMin, box.yMin) / kSubpixels);
    bitmap.size = glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / kSubpixels)) - bitmap.corner;
    bitmap.coverage.assign(std::size_t(bitmap.size.x) * bitmap.size.y, 0);

    const FT_Bitmap target{.rows = unsigned(bitmap.size.y),
                           .width = unsigned(bitmap.size.x),
                           .pitch = bitmap.size.x,
                           .buffer = bitmap.coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    // FreeType draws from the origin, so the box's corner is moved there, by whole pixels.
    const glm::ivec2 shift = -bitmap.corner * int(kSubpixels);
    FT_Outline_Translate(&outline, shift.x, shift.y);
    FT_Outline_Get_Bitmap(library, &outline, &target);
}

}  // namespace

Font::Font(const std::filesystem::path& asset)
    : file(hb_blob_create_from_file(AssetPath(asset).c_str())), buffer(hb_buffer_create()) {
    const LibraryHandle<hb_face_t, hb_face_destroy> tables(hb_face_create(file.get(), 0));
    // HarfBuzz answers a missing or unreadable file with an empty face rather than null, so the
    // glyph count is what tells.
    if (hb_face_get_glyph_count(tables.get()) == 0) throw std::runtime_error("Damaged asset " + asset.string());
    shaper.reset(hb_font_create(tables.get()));
    unitsPerEm = float(hb_face_get_upem(tables.get()));

    hb_position_t height = 0;
    hb_ot_metrics_get_position_with_fallback(shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    capitalHeight = float(height) / unitsPerEm;
}

bool Font::Has(char32_t code) const {
    hb_codepoint_t index = 0;
    return hb_font_get_nominal_glyph(shaper.get(), code, &index);
}

std::span<const Font::ShapedGlyph> Font::Shape(std::span<const TextSymbol> symbols) {
    hb_buffer_t* text = buffer.get();
    hb_buffer_clear_contents(text);
    hb_buffer_set_content_type(text, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Control characters such as a line break are shaped as spaces, so they still yield a glyph.
    // The cluster i leads each glyph back to its symbol.
    for (unsigned i = 0; i < symbols.size(); ++i) hb_buffer_add(text, std::max(symbols[i].code, U' '), i);
    // Left to guess these, HarfBuzz would follow the machine's locale and reverse right-to-left runs.
    hb_buffer_set_language(text, hb_language_from_string("en", -1));
    hb_buffer_set_direction(text, HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script, so it must come after the two calls
    // above.
    hb_buffer_guess_segment_properties(text);
    hb_shape(shaper.get(), text, kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(text, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(text, nullptr);
    shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({std::uint16_t(glyphs[i].codepoint), glyphs[i].cluster,
                          float(places[i].x_advance) / unitsPerEm,
                          Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm});
    }
    return shaped;
}

void Font::OpenRasterizer() {
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("Cannot start FreeType");
    library.reset(newLibrary);

    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(file.get(), &length));
    FT_Face newFace = nullptr;
    FT_Stroker newStroker = nullptr;
    // The face reads these bytes in place, so the blob must outlive it. Members are destroyed in
    // reverse order, which ends the stroker and face before the library and the blob.
    FT_New_Memory_Face(newLibrary, bytes, length, 0, &newFace);
    FT_Stroker_New(newLibrary, &newStroker);
    face.reset(newFace);
    stroker.reset(newStroker);
    if (!face || !stroker) throw std::runtime_error("FreeType cannot read a font");
}

void Font::Rasterize(std::uint16_t index, float pixels, float outline, GlyphBitmap& bitmap) {
    if (!library) OpenRasterizer();
    bitmap.size = {0, 0};
    FT_Glyph loaded = nullptr;
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_NO_SCALE) != 0 || FT_Get_Glyph(face->glyph, &loaded) != 0) return;
    OwnedGlyph shape(loaded);

    // From font units to 64ths of a pixel, in 16.16 fixed point. At 50 pixels and 1000 units per
    // em the factor is 3.2, so 700 units become 2240, which is 35 pixels.
    const FT_Fixed scale = std::lround(pixels * kSubpixels / unitsPerEm * 0x10000);
    const FT_Matrix toPixels{scale, 0, 0, scale};
    FT_Glyph_Transform(shape.get(), &toPixels, nullptr);
    if (outline > 0) shape = Grown(shape.get(), stroker.get(), outline * pixels);
    if (shape) Fill(library.get(), reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline, bitmap);
}

}  // namespace quorvex::engine
