/*
 * Wires a level's events to the listeners that have to react first. They write log lines, move the
 * step on the shared MainLevelBus and pass the turn. In a normal turn change, NextPlayerEvent
 * picks the next contestant, and NextRoundEvent then sets that contestant's step and refreshes the
 * letter flags. WinEvent and FailEvent set the step to Ended and clear the turn's events,
 * including the listeners added here. The controller calls the same clearing when a level is given
 * up.
 */
#include "gameplay/level/main_level_events.h"

#include "gameplay/level/log_key.h"
#include "gameplay/opponents/bot.h"

namespace quorvex::gameplay {

MainLevelEvents::MainLevelEvents(MainLevelLocalData& levelState, MainLevelBus& levelBus)
    : level(levelState), bus(levelBus) {
    // The order of these calls is the order in which the hub reacts: the log line, then the step,
    // then the effect. On WinEvent the step is therefore Ended before the turn's events are
    // cleared, and on NextPlayerEvent it is ShowMove before the contestant changes.
    AddEventDebugs();
    TrackSteps();
    WinEvent.Subscribe(*this, &MainLevelEvents::EnsureCancellationOfSomeEventOnLevelFinish);
    FailEvent.Subscribe(*this, &MainLevelEvents::EnsureCancellationOfSomeEventOnLevelFinish);
    NextPlayerEvent.Subscribe(*this, &MainLevelEvents::AdvanceTurn);
    NextRoundEvent.Subscribe(*this, &MainLevelEvents::RefreshLetterFlags);
}

void MainLevelEvents::AddEventDebugs() {
    // The listener takes no arguments, so the same helper fits events of different signatures. It
    // keeps only the pointer to the text, so the text must outlive the subscription, as a string
    // literal does.
    const auto log = [this](auto& event, const char* line) {
        event.Subscribe(*this, [line] { LogWarning("{}", line); });
    };
    log(MainLevelInitEvent, "===> MainLevelInitEvent");
    log(GuessButtonPressedEvent, "===> GuessButtonPressedEvent");
    log(PlayerSlotWheelResultActionEvent, "===> SpinWheelResultActionEvent");
    log(DisplayConsonantCheckResult, "===> ConsonantCheckResult");
    // Some texts differ from the member's name, so search a log for the text given here.
    log(ConsonantLetterRevealedEvent, "===> ConsonantLetterOpenedEvent");
    log(DisplayVowelCheckResult, "===> VowelCheckResult");
    log(VowelLetterRevealedEvent, "===> VowelLetterOpenedEvent");
    log(NextPlayerEvent, "===> NextPlayerEvent");
    log(WinEvent, "===> WinEvent");
    log(FailEvent, "===> FailEvent");
    log(GuessBoosterUsedEvent, "===> GuessBoosterUsedEvent");
    log(LuckySpinBoosterUsedEvent, "===> LuckySpinBoosterUsedEvent");
    log(SecondChanceBoosterUsedEvent, "===> SecondChanceBoosterUsedEvent");
    log(HammerBoosterUsedEvent, "===> CrushBoosterUsedEvent");
    log(TutorialStartedEvent, "===> Tutorial started");
    log(QuitLevelEvent, "===> Quitting main level");
    log(LevelResetEvent, "===> LevelResetEvent");

    // The format arrives as a variable, which fmt cannot check while compiling, hence
    // fmt::runtime. Each format needs exactly the one value that the event carries.
    const auto logValue = [this]<typename T>(Event<T>& event, const char* format) {
        event.Subscribe(*this, [format](T value) { LogWarning(fmt::runtime(format), value); });
    };
    logValue(SpinButtonPressedEvent, "===> SpinButtonPressedEvent -- LuckySpin: {0}");
    logValue(HintBoosterUsedEvent, "===> HintBoosterUsedEvent -- {0}");
    logValue(TimeBoosterUsedEvent, "===> TimeBoosterUsedEvent -- {0}");
    logValue(TimeIsUpEvent, "===> TimeIsUpEvent and next player = {0}");
    logValue(PauseTimerEvent, "===> Time is : {0}");

    KeyboardButtonPressedEvent.Subscribe(*this, LogKey);
    BuyVowelButtonPressed.Subscribe(
        *this, [](const Contestant& buyer) { LogWarning("===> {} BuyVowelButtonPressed", buyer.ContestantName); });
    PlayerSlotWheelDisplayResultEvent.Subscribe(*this, [](const SlotWheelUnit& slot) {
        LogWarning("===> SpinWheelDisplayResultEvent with {} SpinWheelUnit", slot.unitName);
    });
    GuessCheckResult.Subscribe(
        *this, [](const CheckResult& result) { LogWarning("===> GuessCheckResult -- {}", result.correct); });
    NextRoundEvent.Subscribe(*this, [](const Contestant& contestant) {
        LogWarning("===> Current contestant is {} and now NextRoundEvent ", contestant.ContestantName);
    });
    PlayerLikeReactionEvent.Subscribe(
        *this, [](bool liked) { LogWarning("===> Playerd reaction for this level = {}", liked ? "GOOD" : "BAD"); });
}

// Keeps bus.step in line with the events. A player's spin that lands on money goes from ShowMove
// to ChooseConsonant, back to ShowMove once the letter is checked, and to ChooseAction if the
// player keeps the turn.
void MainLevelEvents::TrackSteps() {
    using enum TurnStep;
    const auto leadsTo = [this](TurnStep step, auto&... events) {
        const auto enter = [this, step] {
            // Ended is final for these events: one raised late, by a move still under way, must
            // not reopen the level.
            if (bus.step != Ended) bus.step = step;
        };
        (events.Subscribe(*this, enter), ...);
    };
    leadsTo(ShowMove, SpinButtonPressedEvent, DisplayConsonantCheckResult, DisplayVowelCheckResult, GuessCheckResult,
            TimeIsUpEvent, NextPlayerEvent);
    leadsTo(VowelOffer, BuyVowelButtonPressed);
    leadsTo(TypeGuess, GuessButtonPressedEvent);
    leadsTo(PickCell, HammerBoosterUsedEvent);
    leadsTo(Ended, WinEvent, FailEvent);
    // This listener and the next choose the step from the event's argument and do not test for
    // Ended. Both events are among those cleared at a level's end, which keeps them from moving
    // the step afterwards.
    PlayerSlotWheelResultActionEvent.Subscribe(
        *this, [this](const SlotWheelUnit& slot) { bus.step = slot.IsMoney() ? ChooseConsonant : ShowMove; });
    NextRoundEvent.Subscribe(*this, [this](const Contestant& contestant) {
        bus.step = contestant.IsPlayer() ? ChooseAction : OpponentMove;
    });
}

void MainLevelEvents::AdvanceTurn() {
    // The contestant must change first, because CurrentBot is asked about the new one and gives
    // null when it is not an opponent. A contestant who keeps the turn does not come through here,
    // so a bot's turn count and its vowel chance last for the whole turn.
    level.NextContestant();
    if (Bot* bot = level.CurrentBot()) bot->ThisBotsTurn();
}

void MainLevelEvents::RefreshLetterFlags() {
    bus.BuyingVowelWithGem = false;
    // With |= a flag that is set stays set here, even if a later check finds letters again. Either
    // reason is enough: no such key left to press, or no such letter left to find.
    bus.NoMoreConsonants |=
        level.KeyboardUnselectedConsonantLetters().empty() || level.HiddenConsonantLetters().empty();
    bus.NoMoreVowels |= level.KeyboardUnselectedVowelLetters().empty() || level.HiddenVowelLetters().empty();
}

void MainLevelEvents::EnsureCancellationOfSomeEventOnLevelFinish() {
    // Clear drops the hub's own listeners too, so these events no longer log or move the step.
    // WinEvent, FailEvent and QuitLevelEvent are left out, since the end of the level still runs
    // through them.
    const auto deafen = [](auto&... events) { (events.Clear(), ...); };
    deafen(SpinButtonPressedEvent, BuyVowelButtonPressed, PlayerSlotWheelDisplayResultEvent,
           PlayerSlotWheelResultActionEvent, KeyboardButtonPressedEvent, RegisterSelectedLetterEvent,
           DisplayConsonantCheckResult, ConsonantLetterRevealedEvent, DisplayVowelCheckResult, VowelLetterRevealedEvent,
           GuessCheckResult, NextRoundEvent, NextPlayerEvent, HintBoosterUsedEvent, TimeBoosterUsedEvent,
           GuessBoosterUsedEvent, TimeIsUpEvent, TutorialStartedEvent, LuckySpinBoosterUsedEvent,
           SecondChanceBoosterUsedEvent, HammerBoosterUsedEvent);
}

}  // namespace quorvex::gameplay
