#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include <glm/vec4.hpp>

#include "engine/base/math.h"

namespace quorvex::engine {

/// A small convex polygon that can be cut down, on the stack.
class Polygon {
public:
    struct Corner {
        Vec2 position, uv;
        /// Premultiplied.
        glm::vec4 color;
    };
    /// Chooses the plane in which a cut is made: `&Corner::position` or `&Corner::uv`.
    using Plane = Vec2 Corner::*;

    Polygon(std::initializer_list<Corner> initial);

    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(Plane plane, Vec2 point, Vec2 normal);
    void Clip(Plane plane, const Rect& rect);

    std::span<Corner> Corners() { return {corners.data(), count}; }

private:
    // A cut adds at most one corner, and a quad meets at most ten: a sector, the trimmed margin and the clip.
    static constexpr std::size_t kCapacity = 14;

    void Add(const Corner& corner);

    std::array<Corner, kCapacity> corners;
    std::size_t count = 0;
};

}  // namespace quorvex::engine
