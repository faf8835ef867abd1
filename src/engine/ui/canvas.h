#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

namespace quorvex::engine {

/// Gives a subtree its own place in the drawing order, across all scenes: a higher order is drawn over, and touched
/// before, a lower one. A subtree with an order of its own also escapes the masks above it.
class Canvas final : public UiComponent {
public:
    explicit Canvas(std::optional<int> sortingOrder = {}) : order(sortingOrder) {}

    void Affect(UiContext& context) const override;

    std::optional<int> order;
    /// A hidden canvas is neither drawn nor touched, but its components go on running.
    bool visible = true;
};

/// Fades a subtree, or puts it out of reach, as one.
class CanvasGroup final : public UiComponent {
public:
    void Affect(UiContext& context) const override;

    float alpha = 1;
    /// When off, the controls below still catch touches but ignore them.
    bool interactable = true;
    /// When off, touches pass through everything below.
    bool blocksTouches = true;
};

/// Cuts a subtree's drawing and touches to this node's upright rectangle.
class Mask final : public UiComponent {
public:
    void Affect(UiContext& context) const override;
};

/// Keeps its node, whose parent covers the stage, stretched over the safe area.
class SafeAreaFitter final : public Component {
private:
    void OnCreate() override;
    void Fit();
};

}  // namespace quorvex::engine
