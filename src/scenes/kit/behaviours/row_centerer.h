#pragma once

#include <algorithm>
#include <limits>

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// Keeps the active children of its node, which lie about its middle and may slide and shrink, centred on the node's
/// place in its parent, whatever way they are pushed.
class RowCenterer final : public Component {
private:
    void OnCreate() override { home = GetNode().position.x; }
    void OnEnable() override { Center(); }
    void OnLateUpdate() override { Center(); }
    void Center() {
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (const auto& child : GetNode().Children()) {
            if (!child->IsActive()) continue;
            const float half = child->size.x * std::abs(child->scale.x) / 2;
            left = std::min(left, child->position.x - half);
            right = std::max(right, child->position.x + half);
        }
        if (left > right) return;
        GetNode().position.x = home - (left + right) / 2 * GetNode().scale.x;
    }

    float home = 0;
};

}  // namespace quorvex::scenes::kit
