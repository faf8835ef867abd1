/*
 * Cuts a convex polygon by half-planes, in either its position or its uv plane, while the other
 * corner values follow by interpolation. Clip makes four such cuts, one for each side of a
 * rectangle, and skips them when every corner is inside.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace quorvex::engine {

Polygon::Polygon(std::initializer_list<Corner> initial) {
    for (const Corner& corner : initial) Add(corner);
}

void Polygon::Add(const Corner& corner) {
    if (count < kCapacity) corners[count++] = corner;
}

void Polygon::Cut(Plane plane, Vec2 point, Vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.*plane - point, normal); };
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    Polygon kept{};
    for (std::size_t i = 0; i < count; ++i) {
        const Corner &from = corners[i], &to = corners[(i + 1) % count];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0) kept.Add(from);
        // Strictly opposite sides only: a corner exactly on the line is already kept above and
        // must not be added twice. Depths 3 and -1 give t = 3 / 4.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), glm::mix(from.color, to.color, t)});
        }
    }
    *this = kept;
}

void Polygon::Clip(Plane plane, const Rect& rect) {
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return rect.Contains(corner.*plane); })) return;
    Cut(plane, rect.min, {1, 0});
    Cut(plane, rect.min, {0, 1});
    Cut(plane, rect.max, {-1, 0});
    Cut(plane, rect.max, {0, -1});
}

}  // namespace quorvex::engine
