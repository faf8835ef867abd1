#pragma once

#include "gameplay/bonus/bonus_level_component.h"
#include "gameplay/timer/countdown.h"

namespace quorvex::gameplay {

/// Gives each phase of a bonus level its minute. When that is over the next phase begins; after the last, the level
/// is lost.
class BonusLevelTimer final : public BonusLevelComponent {
public:
    static constexpr int TIME_AMOUNT_PER_ROUND = 60;

    explicit BonusLevelTimer(Countdown& clock) : countdown(clock) {}

    void ChooseVowelMode() { StartSession(TimerSessionType::ChooseVowelLetter); }
    void GuessMode() { StartSession(TimerSessionType::MakeGuess); }
    /// Shows the time, and runs.
    void ResetTimer(int seconds);
    void OnOffTimer(bool on) { timerON = on; }

private:
    enum class TimerSessionType { ChooseConsonantLetter, ChooseVowelLetter, MakeGuess, NoTimer };

    void OnCreate() override;
    void OnUpdate() override;
    void StartSession(TimerSessionType newSession);
    void Stop();

    Handle<Countdown> countdown;
    TimerSessionType session = TimerSessionType::NoTimer;
    bool timerON = false;
};

}  // namespace quorvex::gameplay
