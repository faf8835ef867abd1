#pragma once

#include <algorithm>

#include "engine/engine.h"

namespace quorvex::scenes::kit {

/// Divides its node's width evenly between the active children, which a Stack then lines up.
class WidthSharer final : public Component {
public:
    WidthSharer(float spacing, float widestShare) : gap(spacing), widest(widestShare) {}

private:
    void OnEnable() override { Share(); }
    void OnLateUpdate() override { Share(); }
    void Share() {
        const auto children = GetNode().Children();
        const auto shown = static_cast<float>(std::ranges::count_if(children, &Node::IsActive));
        if (shown == 0) return;
        for (const auto& child : children) child->size.x = std::min((GetNode().size.x + gap) / shown - gap, widest);
    }

    float gap, widest;
};

}  // namespace quorvex::scenes::kit
