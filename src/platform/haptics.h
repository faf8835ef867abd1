#pragma once

#include <vector>

namespace quorvex::platform {

enum class HapticPreset { Selection, Success, Failure, MediumImpact, HeavyImpact };

/// A vibration of the game's own design: stretches of steady strength, one after another.
struct HapticClip {
    struct Stretch {
        float seconds = 0;
        /// From 0 to 1.
        float strength = 0;
    };

    std::vector<Stretch> stretches;
};

/// The device's vibration motor. A new vibration replaces one that is still running.
class Haptics {
public:
    virtual ~Haptics() = default;

    virtual void PlayPreset(HapticPreset preset) = 0;
    virtual void PlayClip(const HapticClip& clip) = 0;
};

}  // namespace quorvex::platform
