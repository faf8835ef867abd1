/*
 * Each Affect changes the context that passes from a node to its components and children, and the
 * fitter turns the gaps between stage and safe area into margins.
 */
#include "engine/ui/canvas.h"

#include "engine/application.h"

namespace quorvex::engine {

void Canvas::Affect(UiContext& context) const {
    context.visible &= visible;
    // Without an order of its own, the subtree keeps the inherited order and clip.
    if (!order) return;
    context.order = *order;
    context.clip.reset();
}

void CanvasGroup::Affect(UiContext& context) const {
    context.alpha *= std::clamp(alpha, 0.f, 1.f);
    context.touchable &= blocksTouches;
}

void Mask::Affect(UiContext& context) const {
    const Rect own = context.placement.toWorld.Bounds(context.placement.rect);
    // Nested masks can only shrink the clip.
    context.clip = context.clip ? context.clip->Intersect(own) : own;
}

void SafeAreaFitter::OnCreate() {
    App().screen.resized.Subscribe(*this, &SafeAreaFitter::Fit);
    Fit();
}

void SafeAreaFitter::Fit() {
    const Rect stage = App().screen.Stage(), safe = App().screen.SafeArea();
    const Vec2 low = safe.min - stage.min, high = stage.max - safe.max;
    GetNode().Stretch({low.x, low.y, high.x, high.y});
}

}  // namespace quorvex::engine
