#pragma once

#include <optional>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace quorvex::engine {

/// What a node inherits from those above it.
struct UiContext {
    Placement placement;
    float alpha = 1;
    /// In the world.
    std::optional<Rect> clip;
    int order = 0;
    bool visible = true;
    bool touchable = true;
};

/// A component that is seen or touched, or that changes how its node's subtree is.
class UiComponent : public Component {
public:
    UiComponent* AsUi() final { return this; }

    /// Applies to this node and everything below it.
    virtual void Affect(UiContext& context) const {}
    /// `paint` holds the node's place on the screen and the alpha that it inherits.
    virtual void Draw(DrawList& list, Rect rect, const Paint& paint) {}
    /// Whether a touch at that point of the node stops here.
    virtual bool Catches(Vec2 local, Rect rect) const { return false; }
};

/// Something drawn. Touches pass through it unless it is told to block them.
class Graphic : public UiComponent {
public:
    /// The two are multiplied: `color` is the graphic's own, `tint` is for the control that it is a part of.
    Color color, tint;
    bool blocksTouches = false;

    bool Catches(Vec2 local, Rect rect) const override { return blocksTouches && rect.Contains(local); }

protected:
    Paint Colored(Paint paint) const {
        paint.color = paint.color * color * tint;
        return paint;
    }
};

}  // namespace quorvex::engine
