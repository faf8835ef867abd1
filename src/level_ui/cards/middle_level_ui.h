#pragma once

#include "level_ui/cards/spin_wheel_display_panel.h"

namespace quorvex::level_ui {

/// The middle of the level's interface: the tap-to-skip hint while the wheel turns, and then the card of its result.
class MiddleLevelUI final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        Handle<SpinWheelDisplayPanel> spinWheelDisplayPanel;
        Handle<Label> tapToSkipText;
        Color highlightedColor, unhighlightedColor;
    };

    explicit MiddleLevelUI(Setup parts) : area(std::move(parts)) {}

    void EnableDisableTapToSkipText(bool on) const;

private:
    void OnCreate() override;
    void DisplayReward(const gameplay::SlotWheelUnit& slot);
    void ShowSpeed(float speed) const;

    Setup area;
};

}  // namespace quorvex::level_ui
