#pragma once

#include <utility>

#include "core/back_press/back_pressable.h"

namespace quorvex::core {

/// Keeps its panel on the back key's stack while it is enabled. Closing the panel is for a listener of `onBack`.
class BackPressableObject final : public IBackPressable {
public:
    struct Setup {
        /// Optional. A tap on it takes the panel off the stack at once, ahead of its closing animation.
        Handle<Button> closeButton;
    };

    BackPressableObject() = default;
    explicit BackPressableObject(Setup setup) : closeButton(std::move(setup.closeButton)) {}

    void OnBackPress() override { onBack.Raise(); }

    Event<> onBack;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { LeaveStack(); }
    void LeaveStack();

    Handle<Button> closeButton;
};

}  // namespace quorvex::core
