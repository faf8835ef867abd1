/*
 * Opens fonts on demand and picks the one to draw a character with.
 */
#include "engine/render/text/font_set.h"

namespace quorvex::engine {
namespace {

// In the order of FontId, whose value is the index.
constexpr std::array kFiles{"fonts/Mplus2-Black.otf", "fonts/Mplus2-ExtraBold.otf", "fonts/Roboto-Black.ttf"};

}  // namespace

Font& FontSet::Get(FontId id) {
    auto& font = fonts[std::size_t(id)];
    if (!font) font.emplace(kFiles[std::size_t(id)]);
    return *font;
}

FontId FontSet::Choose(FontWeight weight, char32_t code) {
    const FontId own = IdOf(weight);
    // ASCII is settled first, without opening a font.
    return code < 0x80 || Get(own).Has(code) || !Get(FontId::Fallback).Has(code) ? own : FontId::Fallback;
}

}  // namespace quorvex::engine
