#pragma once

#include <cstdint>

namespace quorvex::engine {

enum class FontId : std::uint8_t { Black, ExtraBold, Fallback };

/// Names one shape in one font. Index 0 is the box that stands for a missing character.
struct Glyph {
    FontId font = FontId::Black;
    std::uint16_t index = 0;
};

}  // namespace quorvex::engine
