#pragma once

#include "engine/engine.h"
#include "platform/haptics.h"

namespace quorvex::flow {

using platform::HapticPreset;

/// Vibrates the device, if the player allows it.
class HapticsController {
public:
    static void PlayHapticPreset(HapticPreset preset);
    static void PlayHapticClip(const platform::HapticClip& clip);
    static Event<>& OnHapticsPlayed();

    /// The player's setting.
    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool on);

    /// While enabled, a vibration that comes within the threshold (in game seconds) of the last one is dropped.
    static void SetTimeThresholdEnabled(bool enabled);
    static void SetTimeThresholdForNextHaptic(float seconds);
};

}  // namespace quorvex::flow
