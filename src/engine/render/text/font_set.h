#pragma once

#include <array>
#include <optional>

#include "engine/render/text/font.h"
#include "engine/render/text/glyph.h"
#include "engine/render/text/text_style.h"

namespace quorvex::engine {

/// The game's fonts, each opened when it is first needed.
class FontSet {
public:
    static FontId IdOf(FontWeight weight) { return weight == FontWeight::Black ? FontId::Black : FontId::ExtraBold; }

    Font& Get(FontId id);
    /// The weight's own font, unless only the fallback has the character.
    FontId Choose(FontWeight weight, char32_t code);

private:
    std::array<std::optional<Font>, 3> fonts;
};

}  // namespace quorvex::engine
