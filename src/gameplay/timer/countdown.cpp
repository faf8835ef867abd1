/*
 * Shows the time left as whole seconds, rounded up, while `timer` holds the exact value. Reset and
 * AddTime set both, and Advance lets the text follow one second at a time through SetText, which
 * also gives the warning.
 */
#include "gameplay/timer/countdown.h"

namespace quorvex::gameplay {
namespace {

constexpr float kPanelSeconds = 0.35f, kPulseSeconds = 0.1f, kPulseScale = 1.15f;

}  // namespace

void Countdown::Reset(int seconds) {
    timer = static_cast<float>(seconds);
    SetText(seconds);
    EnableDisablePanel(true);
}

void Countdown::AddTime(int seconds) {
    // Rounding up makes the display grow by exactly the seconds added: 7.3 left shows as 8, and 10
    // more make 18.
    timer = std::ceil(timer + static_cast<float>(seconds));
    SetText(static_cast<int>(timer));
}

bool Countdown::Advance(float seconds) {
    timer = std::max(0.f, timer - seconds);
    // After Reset(15) the text stays at 15 until 14 or less is left.
    if (timer <= static_cast<float>(lastTextUpdateTime - 1)) SetText(lastTextUpdateTime - 1);
    return timer <= 0;
}

void Countdown::EnableDisablePanel(bool on) const {
    KillTweens(GetNode());
    tween::Scale(GetNode(), on ? 1.f : 0.f, kPanelSeconds).SetEase(on ? Ease::OutBack : Ease::InBack);
}

void Countdown::SetText(int seconds) {
    lastTextUpdateTime = seconds;
    view.timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    const bool warning = seconds <= view.warningSignThreshold;
    view.timerText->color = warning ? view.warningColor : Color{};
    if (!warning) return;

    warned.Raise();
    Node& digits = view.timerText->GetNode();
    KillTweens(digits, true);
    tween::Scale(digits, kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
}

}  // namespace quorvex::gameplay
