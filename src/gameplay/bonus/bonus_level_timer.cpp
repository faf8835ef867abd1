#include "gameplay/bonus/bonus_level_timer.h"

namespace quorvex::gameplay {

void BonusLevelTimer::OnCreate() {
    BonusLevelEvents& hub = Events();
    hub.BonusLevelInitEvent.Subscribe(*this, [this] { ResetTimer(TimerSessionType::ChooseConsonantLetter); });
    hub.ChooseVowelModeEvent.Subscribe(*this, [this] { ResetTimer(TimerSessionType::ChooseVowelLetter); });
    hub.GuessModeEvent.Subscribe(*this, [this] { ResetTimer(TimerSessionType::MakeGuess); });
    hub.WinEvent.Subscribe(*this, &BonusLevelTimer::Stop);
    hub.FailEvent.Subscribe(*this, &BonusLevelTimer::Stop);
}

void BonusLevelTimer::OnUpdate() {
    using enum TimerSessionType;
    if (session == NoTimer || !countdown->Advance(App().clock.DeltaTime())) return;
    switch (std::exchange(session, NoTimer)) {
        case ChooseConsonantLetter: return Events().ChooseVowelModeEvent.Raise();
        case ChooseVowelLetter: return Events().GuessModeEvent.Raise();
        case MakeGuess: return BonusLevelController::FailLevel();
        case NoTimer: return;
    }
}

void BonusLevelTimer::ResetTimer(TimerSessionType newSession) {
    session = newSession;
    countdown->Reset(TIME_AMOUNT_PER_ROUND);
}

void BonusLevelTimer::Stop() {
    session = TimerSessionType::NoTimer;
    countdown->EnableDisablePanel(false);
}

}  // namespace quorvex::gameplay
