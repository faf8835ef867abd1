/*
 * Restarts the countdown from the level's events and reports when it runs out. An event picks the
 * seconds and a session; ResetTimer stores the session and switches the clock on, and OnUpdate
 * then takes frame time from it during a player's choice or an opponent's move. The session
 * decides the warning sound and the flag sent with TimeIsUpEvent.
 */
#include "gameplay/timer/main_level_timer.h"

#include "flow/feedback/audio_manager.h"

namespace quorvex::gameplay {
namespace {

using enum TimerSessionType;

// The offer of a vowel for gems is timed with the vowel it leads to.
bool IsPlayersChoice(TurnStep step) {
    return step == TurnStep::ChooseAction || step == TurnStep::ChooseConsonant || step == TurnStep::VowelOffer ||
           step == TurnStep::ChooseVowel || step == TurnStep::TypeGuess;
}

}  // namespace

void MainLevelTimer::OnCreate() {
    // The last level may have ended under a popup that had frozen the clock.
    SetMainLevelTimerScale(1);

    countdown->warned.Subscribe(*this, &MainLevelTimer::Warn);
    MainLevelEvents& hub = Events();
    const auto chooseLetter = [this] { ResetTimer(TIME_AMOUNT_TO_CHOOSE_LETTER, ChooseLetter); };
    hub.MainLevelInitEvent.Subscribe(*this, [this] { ResetTimer(TIME_AMOUNT_TO_DECIDE_ROUND, ChooseAction); });
    hub.NextRoundEvent.Subscribe(*this, [this](const Contestant& contestant) {
        ResetTimer(contestant.IsPlayer() ? TIME_AMOUNT_TO_DECIDE_ROUND : TIME_AMOUNT_TO_CHOOSE_LETTER, ChooseAction);
    });
    hub.PlayerSlotWheelResultActionEvent.Subscribe(*this, chooseLetter);
    hub.BuyVowelButtonPressed.Subscribe(*this, chooseLetter);
    hub.GuessButtonPressedEvent.Subscribe(*this, [this] { ResetTimer(TIME_AMOUNT_PER_ROUND, MakeGuess); });
    hub.GuessBoosterUsedEvent.Subscribe(*this, [this] { ResetTimer(TIME_AMOUNT_PER_ROUND, session); });
    hub.TimeBoosterUsedEvent.Subscribe(*countdown, &Countdown::AddTime);
    // A pause touches `timerON` alone, so the clock goes on from where it stood, while Stop also
    // drops the session and hides the panel.
    hub.PauseTimerEvent.Subscribe(*this, &MainLevelTimer::OnOffTimer);
    hub.SpinButtonPressedEvent.Subscribe(*this, &MainLevelTimer::Stop);
    hub.WinEvent.Subscribe(*this, &MainLevelTimer::Stop);
    hub.FailEvent.Subscribe(*this, &MainLevelTimer::Stop);
}

void MainLevelTimer::OnUpdate() {
    if (!timerON) return;
    const TurnStep step = Bus().step;
    if (!IsPlayersChoice(step) && step != TurnStep::OpponentMove) return;

    if (!countdown->Advance(App().clock.DeltaTime() * Slot<Scale>().mainLevelTimerScale)) return;

    // Off before the event goes out, so that a handler which restarts the clock is not undone.
    timerON = false;
    // An opponent's move ends by itself.
    if (IsPlayersChoice(step)) Events().TimeIsUpEvent.Raise(session != FreeGuess && session != NoTimer);
}

void MainLevelTimer::ResetTimer(int seconds, TimerSessionType newSession) {
    // Once the level has an outcome, a late event must not bring the clock back.
    if (Bus().Outcome()) return;
    // Reset may raise `warned` at once for a short time, and Warn reads the session, so it is set
    // first.
    session = newSession;
    timerON = true;
    countdown->Reset(seconds);
}

void MainLevelTimer::Stop() {
    timerON = false;
    session = NoTimer;
    countdown->EnableDisablePanel(false);
}

void MainLevelTimer::Warn() const {
    if (session == ChooseAction) flow::AudioManager::PlayTimerCountDownSpin();
    if (session == ChooseLetter) flow::AudioManager::PlayTimerCountDownLetter();
}

}  // namespace quorvex::gameplay
