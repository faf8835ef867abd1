#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace quorvex::engine {

using Vec2 = glm::vec2;

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// Distances inwards from the four sides of a rectangle.
struct Edges {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    bool operator==(const Edges&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at a fraction of each side: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Inset(Edges e) const { return {min + Vec2{e.left, e.bottom}, max - Vec2{e.right, e.top}}; }
    bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) sRGB with channels from 0 to 1. The default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, alpha};
    }
    static constexpr Color Clear() { return {1, 1, 1, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// Linear blends; `t` may leave 0 to 1, as overshooting eases need.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A 2D affine map: the images of the two axes and of the origin.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(Radians(degrees)), cos = std::cos(Radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// A map that was scaled to nothing has no inverse; it gives one that sends every point to the origin.
    Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright box around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Center(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
    }
};

}  // namespace quorvex::engine
