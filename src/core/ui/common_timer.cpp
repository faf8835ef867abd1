/*
 * Counts whole seconds down using unscaled frame time, writes them to a label and runs an action
 * at zero. StartTimer sets the count, OnUpdate spends the frame's time on it, and RunOut calls the
 * action and refills the count for a repeating timer.
 */
#include "core/ui/common_timer.h"

namespace quorvex::core {

std::string FormatTime(int seconds, TimeFormat format) {
    // For 3725 seconds h is 1, m is 2 and s is 5, which gives "01:02:05", or "01:02" with two
    // segments.
    const int d = seconds / 86400, h = seconds / 3600 % 24, m = seconds / 60 % 60, s = seconds % 60;
    const auto two = [](int first, int second) { return fmt::format("{:02}:{:02}", first, second); };
    if (d > 0 && format.showDays) return format.onlyTwoSegments ? two(d, h) : two(d, h) + ":" + two(m, s);
    if (h > 0 && format.showHours) return format.onlyTwoSegments ? two(h, m) : fmt::format("{:02}:{}", h, two(m, s));
    if (m > 0 && format.showMinutes) return two(m, s);
    return fmt::format("{:02}", s);
}

void CommonTimer::StartTimer(int startSeconds, std::function<void()> timeUp, bool repeat, int repeatSeconds) {
    if (startSeconds < 0) return;
    seconds = startSeconds;
    fraction = 0;
    ON = true;
    timeUpAction = std::move(timeUp);
    loop = repeat;
    loopTimerAmount = repeatSeconds;
    ShowTime();
}

void CommonTimer::OnUpdate() {
    if (!ON || seconds <= 0) return;
    fraction += App().clock.UnscaledDeltaTime();
    // With 2 seconds left and a repeat of 10, a frame of 12.5 seconds runs out twice and ends at
    // 10, with 0.5 carried over.
    while (fraction >= 1 && seconds > 0) {
        --fraction;
        --seconds;
        if (fraction < 2 || seconds == 0) ShowTime();
        if (seconds == 0) RunOut();
    }
}

void CommonTimer::RunOut() {
    // A copy, because the action may start the timer with another.
    if (const auto action = timeUpAction) action();
    if (!loop || loopTimerAmount < 0) return;
    seconds = loopTimerAmount;
    ON = true;
    ShowTime();
}

void CommonTimer::ShowTime() {
    if (timerText && timerText->GetNode().IsActiveInHierarchy()) timerText->SetText(FormatTime(seconds, format));
}

}  // namespace quorvex::core
