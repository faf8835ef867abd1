#include "core/ui/button_warning_icon.h"

namespace quorvex::core {
namespace {

constexpr float kPauseSeconds = 2;

}  // namespace

void ButtonWarningIcon::Activate(bool on) {
    // A shake swings about the angle that it finds, so one that was cut short must not leave its own behind.
    KillTweens(GetNode());
    GetNode().rotation = 0;
    settings.warningImage->SetActive(on);
    if (!on) return;
    Sequence(GetNode())
        .Append(tween::ShakeRotation(GetNode(), settings.strength, settings.duration, settings.vibrato))
        .AppendInterval(kPauseSeconds)
        .SetLoops(Tween::kForever);
}

}  // namespace quorvex::core
