#pragma once

#include <functional>

#include "engine/engine.h"

namespace quorvex::level_ui {

/// An unseen button over the whole level, which hurries the parts of a turn that need no decision.
class TapToSkipButton final : public Button {
public:
    /// The action and the flag apply to every tap until the next call.
    void EnableDisable(bool on, std::function<void()> action = {}, bool hideOnPress = false);
    /// While off, touches reach what lies below.
    void ActivateDeactivateRaycast(bool on) const { GetNode().GetOrAdd<CanvasGroup>().blocksTouches = on; }
    void EditTweenAccesMultiplier(float value, bool applyNow);

private:
    void OnCreate() override;
    void OnPointerDown();

    bool deactivateOnPress = false;
    std::function<void()> OnPressedAction;
    float tween_aceelerate_multiplier = 1;
};

}  // namespace quorvex::level_ui
