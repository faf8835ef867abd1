#pragma once

#include "gameplay/level/main_level_component.h"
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

    struct Setup {
        Handle<Label> timerText;
        /// From this many seconds down the clock ticks, pulses and takes the warning colour.
        int warningSignThreshold = 10;
        Color warningColor;
    };

    explicit MainLevelTimer(Setup setup) : view(std::move(setup)) {}

    /// Multiplies the time that the countdown takes from each frame: 0 freezes it.
    static void SetMainLevelTimerScale(float scale) { Slot<Scale>().mainLevelTimerScale = scale; }

private:
    struct Scale {
        float mainLevelTimerScale = 1;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void ResetTimer(int seconds, TimerSessionType newSession);
    void AddTime(int seconds);
    void OnOffTimer(bool on) { timerON = on; }
    void Stop();
    void SetText(int seconds);
    void Warn() const;
    void EnableDisablePanel(bool on);

    Setup view;
    TimerSessionType session = TimerSessionType::NoTimer;
    float timer = 0;
    /// The whole second on display.
    int lastTextUpdateTime = 0;
    bool timerON = false;
};

}  // namespace quorvex::gameplay
