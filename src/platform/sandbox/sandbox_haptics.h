#pragma once

#include "platform/haptics.h"

namespace quorvex::platform {

/// A desktop has no motor, so the log tells what a phone would have played.
class SandboxHaptics final : public Haptics {
public:
    void PlayPreset(HapticPreset preset) override;
    void PlayClip(const HapticClip& clip) override;
};

}  // namespace quorvex::platform
