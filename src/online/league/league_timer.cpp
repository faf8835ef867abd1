/*
 * Counts whole seconds down from the frame time and announces them to subscribers. StartTimer sets
 * the count, OnUpdate lowers it, and at zero the caller's callback runs before the finished event
 * is raised.
 */
#include "online/league/league_timer.h"

namespace quorvex::online {
namespace {

/// A long frame announces only its last seconds.
constexpr double kSecondsAnnounced = 2;

// Kept apart from the timer object, because the static functions reach it without one.
struct Countdown {
    Event<int, const std::string&> tick;
    Event<> ended;
    bool finished = false;
};

}  // namespace

void LeagueTimer::StartTimer(int secondsLeft, std::function<void()> onTimeUp) {
    if (secondsLeft < 0) return;
    Slot<Countdown>().finished = false;
    timeUpCallback = std::move(onTimeUp);
    seconds = secondsLeft;
    fraction = 0;
    Tick();
}

void LeagueTimer::FinishCountDown() {
    Slot<Countdown>().finished = true;
    TimerCountDownFinishedEvent().Raise();
}

bool LeagueTimer::Finished() {
    return Slot<Countdown>().finished;
}

Event<int, const std::string&>& LeagueTimer::TimerTickEvent() {
    return Slot<Countdown>().tick;
}

Event<>& LeagueTimer::TimerCountDownFinishedEvent() {
    return Slot<Countdown>().ended;
}

std::string LeagueTimer::GetTimeText(int time) {
    const int days = time / 86400, hours = time / 3600 % 24, minutes = time / 60 % 60, rest = time % 60;
    if (days > 0) return fmt::format("{0}d {1}h {2}m", days, hours, minutes);
    if (hours > 0) return fmt::format("{0}h {1}m {2}s", hours, minutes, rest);
    if (minutes > 0) return fmt::format("{0}m {1}s", minutes, rest);
    return fmt::format("{0}s", rest);
}

void LeagueTimer::OnUpdate() {
    if (seconds < 1) return;
    fraction += App().clock.UnscaledDeltaTime();
    while (fraction >= 1 && seconds > 0) {
        --fraction;
        --seconds;
        // A frame of 5.4 seconds with 10 left lowers the count to 5 but ticks only for 6 and 5,
        // where the fraction is down to 1.4 and 0.4.
        if (fraction < kSecondsAnnounced) Tick();
    }
    if (seconds > 0) return;
    // The callback is moved out first, so it runs once and may itself call StartTimer without
    // destroying the function being run.
    if (const auto timeUp = std::exchange(timeUpCallback, {})) timeUp();
    FinishCountDown();
}

}  // namespace quorvex::online
