#include "engine/ui/stack.h"

#include <algorithm>

namespace quorvex::engine {

/// Tells each active child its distance from the start and its index, and gives the length of the line.
template <typename Visit>
float Stack::ForEachPlace(Visit visit) const {
    const int along = layout.axis == Axis::Vertical;
    float rowStart = layout.paddingStart, end = rowStart;
    int index = 0;
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActive()) continue;
        if (index > 0 && index % layout.lanes == 0) rowStart = end + layout.spacing;
        visit(*child, rowStart, index++);
        end = std::max(end, rowStart + child->size[along]);
    }
    return end + layout.paddingEnd;
}

void Stack::Arrange() {
    const bool vertical = layout.axis == Axis::Vertical;
    const int along = vertical, across = !vertical;
    int count = 0;
    const float length = ForEachPlace([&](Node&, float, int) { ++count; });
    if (layout.fit) GetNode().size[along] = length;

    // Anchoring the children at `align` keeps the line right whatever the node's length is.
    ForEachPlace([&](Node& child, float start, int index) {
        const float pivot = vertical ? 1 - child.pivot.y : child.pivot.x;
        const float distance = start + child.size[along] * pivot - length * layout.align;
        child.anchorMin[along] = child.anchorMax[along] = vertical ? 1 - layout.align : layout.align;
        child.position[along] = vertical ? -distance : distance;
        if (layout.lanes == 1) return;

        const int lane = index % layout.lanes, inRow = std::min(layout.lanes, count - (index - lane));
        const float sideways = (lane - (inRow - 1) / 2.f) * (child.size[across] + layout.spacing);
        child.anchorMin[across] = child.anchorMax[across] = 0.5f;
        child.position[across] = (vertical ? sideways : -sideways) + (child.pivot[across] - 0.5f) * child.size[across];
    });
}

}  // namespace quorvex::engine
