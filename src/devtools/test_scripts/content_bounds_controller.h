#pragma once

#include "engine/engine.h"

namespace quorvex::devtools {

/// A layout aid: keeps an outline on the rectangle between two corner nodes, and hides it while one is missing.
class ContentBoundsController final : public Component {
public:
    struct Setup {
        Handle<Node> topLeftCornerReferenceObject, bottomRightCornerReferenceObject;
        /// Anchored to one point and pivoted at its centre.
        Handle<Node> outline;
    };

    explicit ContentBoundsController(Setup setup) : parts(std::move(setup)) {}

private:
    void OnLateUpdate() override {
        const auto& [topLeft, bottomRight, outline] = parts;
        outline->SetActive(topLeft && bottomRight);
        if (!outline->IsActive()) return;
        const Vec2 from = outline->PositionFor(topLeft->WorldPosition());
        const Vec2 to = outline->PositionFor(bottomRight->WorldPosition());
        outline->position = (from + to) / 2.f;
        outline->size = glm::abs(to - from);
    }

    Setup parts;
};

}  // namespace quorvex::devtools
