#include "core/ui/button_warning_icon.h"

namespace quorvex::core {
namespace {

constexpr float kPauseSeconds = 2;

}  // namespace

void ButtonWarningIcon::Activate(bool on) {
    Node& badge = settings.warningImage->GetNode();
    // A shake swings about the angle that it finds, so one that was cut short must not leave its own behind.
    KillTweens(badge);
    badge.rotation = 0;
    badge.SetActive(on);
    if (!on) return;
    Sequence(badge)
        .Append(tween::ShakeRotation(badge, settings.strength, settings.duration, settings.vibrato))
        .AppendInterval(kPauseSeconds)
        .SetLoops(Tween::kForever);
}

}  // namespace quorvex::core
