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

private:
    enum class TimerSessionType { ChooseConsonantLetter, ChooseVowelLetter, MakeGuess, NoTimer };

    void OnCreate() override;
    void OnUpdate() override;
    void ResetTimer(TimerSessionType newSession);
    void Stop();

    Handle<Countdown> countdown;
    TimerSessionType session = TimerSessionType::NoTimer;
};

}  // namespace quorvex::gameplay
