#pragma once

#include "engine/render/sprite.h"

namespace quorvex::engine {

constexpr int PageWidth(Resolution resolution) {
    return resolution == Resolution::Full ? 4096 : 2048;
}

/// The top rows of every page are left to the glyphs, so that text can be drawn from whichever page is in use.
constexpr int GlyphRows(Resolution resolution) {
    return PageWidth(resolution) / 4;
}

}  // namespace quorvex::engine
