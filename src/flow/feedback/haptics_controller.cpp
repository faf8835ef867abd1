/*
 * Both play calls pass one gate, which checks the player's setting and an optional minimum gap,
 * then drives the motor and raises the played event. The gate's state is one slot shared by the
 * static methods, so a threshold set by one caller holds for the others too.
 */
#include "flow/feedback/haptics_controller.h"

#include <concepts>

#include "flow/feedback/setting_switch.h"

namespace quorvex::flow {
namespace {

constexpr SettingSwitch kVibration{"vibrations_on"};

struct HapticsState {
    Event<> played;
    bool thresholdEnabled = false;
    float thresholdSeconds = 0;
    double lastPlayedTime = 0;
};

void PlayIfAllowed(std::invocable<platform::Haptics&> auto play) {
    auto& state = Slot<HapticsState>();
    const double now = App().clock.GameTime();
    // A gap equal to the threshold still drops the call: with 0.5 and a last play at 10.0, a call
    // at 10.5 is lost.
    const bool tooSoon = state.thresholdEnabled && now - state.lastPlayedTime <= state.thresholdSeconds;
    if (!kVibration.IsOn() || tooSoon) return;
    // Dropped calls leave the time alone, so a steady stream of them cannot block vibration for
    // ever.
    state.lastPlayedTime = now;
    play(Service<platform::Haptics>());
    state.played.Raise();
}

}  // namespace

void HapticsController::PlayHapticPreset(HapticPreset preset) {
    PlayIfAllowed([&](platform::Haptics& motor) { motor.PlayPreset(preset); });
}

void HapticsController::PlayHapticClip(const platform::HapticClip& clip) {
    PlayIfAllowed([&](platform::Haptics& motor) { motor.PlayClip(clip); });
}

Event<>& HapticsController::OnHapticsPlayed() {
    return Slot<HapticsState>().played;
}

bool HapticsController::IsVibrationOn() {
    return kVibration.IsOn();
}

void HapticsController::SetIsVibrationOn(bool on) {
    kVibration.Set(on);
}

void HapticsController::SetTimeThresholdEnabled(bool enabled) {
    Slot<HapticsState>().thresholdEnabled = enabled;
}

void HapticsController::SetTimeThresholdForNextHaptic(float seconds) {
    Slot<HapticsState>().thresholdSeconds = seconds;
}

}  // namespace quorvex::flow
