/*
 * Turns a tap into faster tweens, then the caller's action, then hiding if that was asked for.
 */
#include "level_ui/effects/tap_to_skip_button.h"

#include "core/config/constants.h"
#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::level_ui {
namespace {

using gameplay::TweenAccelerateManager;

constexpr float kSpeedUpSeconds = 0.25f;

}  // namespace

void TapToSkipButton::OnCreate() {
    // Creation sets the configured default, replacing a multiplier that was set earlier.
    tween_aceelerate_multiplier = static_cast<float>(core::Constants::TWEEN_ACCELERATE_MULTIPLIER());
    onClick.Subscribe(*this, &TapToSkipButton::OnPointerDown);
}

void TapToSkipButton::EnableDisable(bool on, std::function<void()> action, bool hideOnPress) {
    OnPressedAction = std::move(action);
    deactivateOnPress = hideOnPress;
    SetActive(on);
}

void TapToSkipButton::EditTweenAccesMultiplier(float value, bool applyNow) {
    // The value also holds for later taps, since EnableDisable does not reset it.
    tween_aceelerate_multiplier = value;
    if (applyNow) TweenAccelerateManager::AccelerateTweens(value, kSpeedUpSeconds, true);
}

void TapToSkipButton::OnPointerDown() {
    TweenAccelerateManager::AccelerateTweens(tween_aceelerate_multiplier, kSpeedUpSeconds, false);
    // A copy, because the action may replace itself.
    if (const auto action = OnPressedAction) action();
    // The flag is read after the action, so if the action calls EnableDisable, the new flag
    // decides.
    if (deactivateOnPress) SetActive(false);
}

}  // namespace quorvex::level_ui
