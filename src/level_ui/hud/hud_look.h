#pragma once

namespace quorvex::level_ui {

/// Which of the HUD's counters and which of its two buttons (the settings gear over the menu, the burger over a
/// level) are shown.
struct HudLook {
    bool life = false, gem = false, money = false, settingsButton = false;

    bool operator==(const HudLook&) const = default;
};

}  // namespace quorvex::level_ui
