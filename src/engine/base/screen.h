#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace quorvex::engine {

/// Maps the window's pixels to the world: design units, y up, with the origin at the centre of the screen.
class Screen {
public:
    static constexpr Vec2 kDesignSize{1080, 1920};
    /// The stage grows to 3:4; a wider window gets side bars.
    static constexpr float kWidestStage = 1440;

    Screen(glm::ivec2 size, int notch) : pixels(glm::max(size, 1)), notchPixels(notch) {}

    void Resize(glm::ivec2 size);

    Vec2 PixelSize() const { return pixels; }
    /// Pixels to a design unit.
    float Scale() const { return std::min(PixelSize().x / kDesignSize.x, PixelSize().y / kDesignSize.y); }
    /// What every scene's root covers: never smaller than the design size.
    Rect Stage() const;
    /// The stage less the display's cut-out.
    Rect SafeArea() const;

    /// World to pixels from the bottom left, for drawing.
    Transform ToFramebuffer() const { return Transform::From(PixelSize() / 2.f, 0, Vec2{Scale()}); }
    /// World to pixels from the top left, as input has them.
    Transform ToWindow() const { return Transform::From(PixelSize() / 2.f, 0, {Scale(), -Scale()}); }

    Event<> resized;
    /// The colour of the side bars.
    Color sideBars = Color::Hex(0);

private:
    glm::ivec2 pixels;
    int notchPixels;
};

}  // namespace quorvex::engine
