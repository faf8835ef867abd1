#pragma once

#include "gameplay/level/main_level_component.h"
#include "gameplay/timer/countdown.h"
#include "gameplay/timer/timer_session_type.h"

namespace quorvex::gameplay {

/// Limits the time for each choice of a turn. It restarts itself from the level's events, and stands still from the
/// moment a move is made until the next choice, so it never passes a turn that is being passed anyway.
class MainLevelTimer final : public MainLevelComponent {
public:
    static constexpr int TIME_AMOUNT_TO_DECIDE_ROUND = 15;
    /// Also an opponent's move.
    static constexpr int TIME_AMOUNT_TO_CHOOSE_LETTER = 45;
    /// For typing a guess.
    static constexpr int TIME_AMOUNT_PER_ROUND = 60;

    explicit MainLevelTimer(Countdown& clock) : countdown(clock) {}

    /// Multiplies the time that the countdown takes from each frame: 0 freezes it.
    static void SetMainLevelTimerScale(float scale) { Slot<Scale>().mainLevelTimerScale = scale; }

private:
    struct Scale {
        float mainLevelTimerScale = 1;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void ResetTimer(int seconds, TimerSessionType newSession);
    void OnOffTimer(bool on) { timerON = on; }
    void Stop();
    void Warn() const;

    Handle<Countdown> countdown;
    TimerSessionType session = TimerSessionType::NoTimer;
    bool timerON = false;
};

}  // namespace quorvex::gameplay
