#pragma once

#include <functional>
#include <string>

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::online {

/// Counts down to the end of the season, or to the start of the next. It runs on real time, the background included.
class LeagueTimer final : public core::SingletonBehaviour<LeagueTimer> {
public:
    LeagueTimer() : SingletonBehaviour(core::kLongLivedManager) {}

    /// Replaces the running countdown, and ticks at once. A negative time changes nothing; zero never runs out.
    void StartTimer(int secondsLeft, std::function<void()> onTimeUp);
    /// Tells the clocks that the time is up. It does not stop a countdown.
    static void FinishCountDown();

    int SecondsLeft() const { return seconds; }
    /// From FinishCountDown until the next start.
    static bool Finished();
    /// The whole seconds that are left, and their text.
    static Event<int, const std::string&>& TimerTickEvent();
    static Event<>& TimerCountDownFinishedEvent();

    /// The three largest units, such as "1d 1h 1m", or as many as there are.
    static std::string GetTimeText(int time);
    static void DebugTime(int time) { LogInfo("{}", GetTimeText(time)); }

private:
    void OnUpdate() override;
    void Tick() const { TimerTickEvent().Raise(seconds, GetTimeText(seconds)); }

    std::function<void()> timeUpCallback;
    int seconds = 0;
    double fraction = 0;
};

}  // namespace quorvex::online
