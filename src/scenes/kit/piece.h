#pragma once

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// A component that the kit has just built. It is placed like a node, and stands in for its node as a parent and for
/// a handle to either in a Setup. Keep it by value: `auto title = kit::Text(...)`.
template <std::derived_from<Component> T>
class Piece : public Handle<T> {
public:
    Piece() = default;
    Piece(T& component) : Handle<T>(component) {}

    Node& GetNode() const { return (*this)->GetNode(); }
    operator Node&() const { return GetNode(); }
    operator Handle<Node>() const { return GetNode(); }

    Piece At(Vec2 point, Vec2 offset = Vec2{0}) const { return Then(GetNode().At(point, offset)); }
    Piece Sized(Vec2 size) const { return Then(GetNode().Sized(size)); }
    Piece Pivoted(Vec2 pivot) const { return Then(GetNode().Pivoted(pivot)); }
    Piece Stretch(Edges margins = {}) const { return Then(GetNode().Stretch(margins)); }
    Piece StretchAcross(float margin = 0) const { return Then(GetNode().StretchAcross(margin)); }

    Piece Named(std::string name) const {
        GetNode().name = std::move(name);
        return *this;
    }
    Piece Hidden() const {
        GetNode().SetActive(false);
        return *this;
    }
    /// In degrees, anticlockwise.
    Piece Turned(float degrees) const {
        GetNode().rotation = degrees;
        return *this;
    }
    Piece Mirrored() const {
        GetNode().scale.x *= -1;
        return *this;
    }
    Piece Colored(Color color) const
        requires std::derived_from<T, Graphic>
    {
        (*this)->color = color;
        return *this;
    }
    Piece Faded(float alpha) const
        requires std::derived_from<T, Graphic>
    {
        return Colored((*this)->color.WithAlpha(alpha));
    }

private:
    Piece Then(const Node&) const { return *this; }
};

}  // namespace quorvex::scenes::kit
