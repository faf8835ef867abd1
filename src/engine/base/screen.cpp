/*
 * Fits the stage to the window in design units and announces real size changes.
 */
#include "engine/base/screen.h"

namespace quorvex::engine {

void Screen::Resize(glm::ivec2 size) {
    size = glm::max(size, 1);
    if (size == pixels) return;
    pixels = size;
    resized.Raise();
}

Rect Screen::Stage() const {
    const Vec2 size = PixelSize() / Scale();
    // A 1920 by 1080 window scales by 0.5625 and is 3413 units wide, cut to 1440.
    return Rect::Around(Vec2{0}, {std::min(size.x, kWidestStage), size.y});
}

Rect Screen::SafeArea() const {
    return Stage().Inset({.top = static_cast<float>(notchPixels) / Scale()});
}

}  // namespace quorvex::engine
