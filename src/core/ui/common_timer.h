#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace quorvex::core {

/// Which parts of a duration a timer shows.
struct TimeFormat {
    bool showDays = true, showHours = true, showMinutes = true, onlyTwoSegments = false;
};

/// Such as "01:02:05", starting at the largest part that is shown and above zero.
std::string FormatTime(int seconds, TimeFormat format);

/// A countdown in real time with its text. After a long frame it catches up, period by period.
class CommonTimer final : public Component {
public:
    struct Setup {
        Handle<Label> timerText;
        TimeFormat format;
    };

    explicit CommonTimer(Setup setup) : timerText(std::move(setup.timerText)), format(setup.format) {}

    /// With `repeat`, it starts again from `repeatSeconds` each time it runs out. A negative time is ignored.
    void StartTimer(int startSeconds, std::function<void()> timeUp = {}, bool repeat = false, int repeatSeconds = 0);
    /// The count and the text stay.
    void StopTimer() { ON = false; }
    int CurrentTimerInSeconds() const { return seconds; }
    /// Adds a minute.
    void IncrementTime() { seconds += 60; }
    /// The text is not written while it is hidden: call this after showing it.
    void ShowTime();

private:
    void OnUpdate() override;
    void RunOut();

    Handle<Label> timerText;
    TimeFormat format;
    std::function<void()> timeUpAction;
    double fraction = 0;
    int seconds = 0, loopTimerAmount = 0;
    bool loop = false, ON = true;
};

}  // namespace quorvex::core
