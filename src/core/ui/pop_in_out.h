#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// Activates the node and grows it from nothing. Each of these two ends the node's other tweens.
inline void PopIn(Node& node, float seconds) {
    KillTweens(node);
    node.scale = Vec2{0};
    node.SetActive(true);
    tween::Scale(node, 1, seconds).SetEase(Ease::OutBack);
}

/// Shrinks the node to nothing and then deactivates it.
inline void PopOut(Node& node, float seconds, Ease ease = Ease::InBack) {
    if (!node.IsActive()) return;
    KillTweens(node);
    tween::Scale(node, 0, seconds).SetEase(ease).OnComplete(node, [&node] { node.SetActive(false); });
}

/// A window that is closing stays on the screen for its animation, but none of its controls may take a press any more.
inline void TakePresses(Node& window, bool take) {
    window.GetOrAdd<CanvasGroup>().interactable = take;
}

}  // namespace quorvex::core
