/*
 * Slides the cursor to its on or off side while the two images cross-fade in the same time.
 */
#include "menus/settings/setting_button.h"

namespace quorvex::menus {

void SettingButton::Show(bool on) {
    constexpr float kSlideSeconds = 0.25f;
    const Node& target = on ? *parts.rightPosition : *parts.leftPosition;
    // Stops a slide still running, so a quick second press turns the cursor round where it is.
    KillTweens(*parts.cursor);
    tween::MoveX(*parts.cursor, target.position.x, kSlideSeconds).SetEase(Ease::Linear);
    tween::Fade(*parts.onImage, on ? 1 : 0, kSlideSeconds);
    tween::Fade(*parts.offImage, on ? 0 : 1, kSlideSeconds);
}

}  // namespace quorvex::menus
