/*
 * Gives each phase of the bonus level its own countdown and moves the level on when one runs out.
 * The hub's events start the sessions, and an expired session raises the next phase's event or,
 * while guessing, fails the level.
 */
#include "gameplay/bonus/bonus_level_timer.h"

namespace quorvex::gameplay {

void BonusLevelTimer::OnCreate() {
    BonusLevelEvents& hub = Events();
    hub.BonusLevelInitEvent.Subscribe(*this, [this] { StartSession(TimerSessionType::ChooseConsonantLetter); });
    hub.ChooseVowelModeEvent.Subscribe(*this, &BonusLevelTimer::ChooseVowelMode);
    hub.GuessModeEvent.Subscribe(*this, &BonusLevelTimer::GuessMode);
    hub.WinEvent.Subscribe(*this, &BonusLevelTimer::Stop);
    hub.FailEvent.Subscribe(*this, &BonusLevelTimer::Stop);
}

void BonusLevelTimer::OnUpdate() {
    using enum TimerSessionType;
    if (!timerON || !countdown->Advance(App().clock.DeltaTime())) return;
    // The timer goes off before the event is raised. A handler may start the next session within
    // that call, and switching off afterwards would stop the new countdown.
    OnOffTimer(false);
    switch (session) {
        case ChooseConsonantLetter: return Events().ChooseVowelModeEvent.Raise();
        case ChooseVowelLetter: return Events().GuessModeEvent.Raise();
        case MakeGuess: return BonusLevelController::FailLevel();
        case NoTimer: return;
    }
}

void BonusLevelTimer::StartSession(TimerSessionType newSession) {
    session = newSession;
    ResetTimer(TIME_AMOUNT_PER_ROUND);
}

void BonusLevelTimer::ResetTimer(int seconds) {
    countdown->Reset(seconds);
    OnOffTimer(true);
}

void BonusLevelTimer::Stop() {
    OnOffTimer(false);
    countdown->EnableDisablePanel(false);
}

}  // namespace quorvex::gameplay
