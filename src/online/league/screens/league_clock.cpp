/*
 * Shows the time text that the league timer sends out and turns the hand a quarter on each tick.
 * Ticks are heard only while the clock is enabled, so enabling it also fetches the current text,
 * while the end of the countdown is listened for from creation on.
 */
#include "online/league/screens/league_clock.h"

#include "core/localization/localization_manager.h"
#include "core/ui/pop_in_out.h"
#include "online/league/league_timer.h"

namespace quorvex::online {
namespace {

constexpr float kPopSeconds = 0.45f;
constexpr int kDegreesPerTick = 90;

}  // namespace

void LeagueClock::OpenCloseTimerWindow(bool on) const {
    Node& clock = GetNode();
    KillTweens(clock);
    // The tween just stopped may have left an open clock half grown or half shrunk, so its scale
    // is set back to full.
    if (on && clock.IsActive()) {
        clock.scale = Vec2{1};
    } else if (on) {
        core::PopIn(clock, kPopSeconds);
    } else if (clock.IsActiveInHierarchy()) {
        // Under a hidden parent nobody would see the animation, so the clock is then switched off
        // directly.
        core::PopOut(clock, kPopSeconds);
    } else {
        clock.SetActive(false);
    }
}

void LeagueClock::OnCreate() {
    LeagueTimer::TimerCountDownFinishedEvent().Subscribe(*this, &LeagueClock::FinishCountDown);
}

void LeagueClock::OnEnable() {
    ticks = LeagueTimer::TimerTickEvent().Subscribe(*this, &LeagueClock::UpdateText);
    if (LeagueTimer::Finished()) return FinishCountDown();
    const LeagueTimer* timer = LeagueTimer::Find();
    parts.timeText->SetText(timer ? LeagueTimer::GetTimeText(timer->SecondsLeft()) : "");
}

void LeagueClock::UpdateText(int, const std::string& text) {
    parts.timeText->SetText(text);
    Node& hand = *parts.timerHand;
    KillTweens(hand);
    // The hand is first set to where the last turn should have ended, in case that turn was cut
    // short. With 270 stored it turns from -270 to -360 and 0 is stored, which looks the same when
    // the next tick starts.
    hand.rotation = static_cast<float>(-currentHandAngle);
    tween::Rotate(hand, hand.rotation - kDegreesPerTick, 0.25f).SetEase(Ease::Linear);
    currentHandAngle = (currentHandAngle + kDegreesPerTick) % 360;
}

void LeagueClock::FinishCountDown() const {
    parts.timeText->SetText(core::LocalizationManager::Text(core::LocalizationContents::FINISHED));
}

}  // namespace quorvex::online
