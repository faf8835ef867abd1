#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace quorvex::engine {

/// The atlas is built twice, so that a small window does not pay for pixels that it cannot show.
enum class Resolution { Half, Full };

constexpr Resolution ResolutionFor(float designScale) {
    return designScale > 0.6f ? Resolution::Full : Resolution::Half;
}

/// One rasterisation of a sprite on its atlas page.
struct SpriteImage {
    /// The part of the sprite that is stored, as fractions of it with y up. The rest is transparent.
    Rect visible;
    /// Where that part lies on the page, in texels with y down.
    Rect texels;
};

/// A picture in the atlas. It lives as long as the `Graphics` that it was found in.
struct Sprite {
    std::string name;
    /// In design pixels, as is the nine-slice border.
    Vec2 size{0};
    Edges border;
    int page = 0;
    /// For each resolution: the picture, then any copies of half the size before, for drawing it small.
    std::array<std::vector<SpriteImage>, 2> images;
};

}  // namespace quorvex::engine
