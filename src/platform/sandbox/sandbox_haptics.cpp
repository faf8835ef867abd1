/*
 * Turns haptic requests into log lines: a preset is logged by name, a clip by the number of its
 * stretches.
 */
#include "platform/sandbox/sandbox_haptics.h"

#include <string_view>

#include "engine/base/log.h"

namespace quorvex::platform {
namespace {

std::string_view NameOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return "selection";
        case HapticPreset::Success: return "success";
        case HapticPreset::Failure: return "failure";
        case HapticPreset::MediumImpact: return "medium impact";
        case HapticPreset::HeavyImpact: return "heavy impact";
    }
    // Reached by a value outside the listed presets, such as one cast from an integer. Without a
    // default label in the switch, compilers can warn about a preset that has no case.
    return "unknown";
}

}  // namespace

void SandboxHaptics::PlayPreset(HapticPreset preset) {
    engine::LogInfo("Sandbox haptics: {}", NameOf(preset));
}

void SandboxHaptics::PlayClip(const HapticClip& clip) {
    engine::LogInfo("Sandbox haptics: a clip of {} stretches", clip.stretches.size());
}

}  // namespace quorvex::platform
