#pragma once

#include "gameplay/board/check_result.h"
#include "gameplay/level/main_level_bus.h"
#include "gameplay/state/main_level_local_data.h"

namespace quorvex::flow {
class MainLevelAttributes;
}

namespace quorvex::gameplay {

/// The hub of a main level, through which its components tell each other what happened. Its own listeners run before
/// all others: they log, pass the turn, keep the bus's step and flags, and make the level deaf once it has ended.
class MainLevelEvents final : public Object {
public:
    /// Both outlive the hub.
    MainLevelEvents(MainLevelLocalData& levelState, MainLevelBus& levelBus);

    Event<const flow::MainLevelAttributes&, MainLevelLocalData&, MainLevelBus&> MainLevelInitEvent;

    /// Carries whether the spin is a lucky one.
    Event<bool> SpinButtonPressedEvent;
    Event<> GuessButtonPressedEvent;
    Event<Contestant&> BuyVowelButtonPressed;
    /// The player's wheel has stopped; and then, its slot has been shown and takes effect.
    Event<const SlotWheelUnit&> PlayerSlotWheelDisplayResultEvent, PlayerSlotWheelResultActionEvent;
    Event<core::LetterObj, core::KeyboardMode, core::ButtonType> KeyboardButtonPressedEvent;
    Event<Letter> RegisterSelectedLetterEvent;

    /// The player's letter was checked; and then, once for each cell that anyone opens.
    Event<const ConsonantCheckResult&> DisplayConsonantCheckResult;
    Event<const ConsonantCheckResult&, LetterSocket2&> ConsonantLetterRevealedEvent;
    Event<const VowelCheckResult&> DisplayVowelCheckResult;
    Event<const VowelCheckResult&, LetterSocket2&> VowelLetterRevealedEvent;
    Event<const gameplay::GuessCheckResult&> GuessCheckResult;

    /// A contestant starts a move, having got the turn or kept it.
    Event<Contestant&> NextRoundEvent;
    /// Passes the turn. The seats answer it with NextRoundEvent.
    Event<> NextPlayerEvent;
    Event<> WinEvent, FailEvent;

    Event<Letter> HintBoosterUsedEvent;
    /// Carries the seconds gained.
    Event<int> TimeBoosterUsedEvent;
    Event<> GuessBoosterUsedEvent, LuckySpinBoosterUsedEvent, SecondChanceBoosterUsedEvent, HammerBoosterUsedEvent;

    /// Carries whether the turn is to pass.
    Event<bool> TimeIsUpEvent;
    Event<> TutorialStartedEvent;
    /// False pauses the clock and true lets it run.
    Event<bool> PauseTimerEvent;
    Event<bool> PlayerLikeReactionEvent;
    Event<> QuitLevelEvent, LevelResetEvent;

    /// Makes the level deaf to the events of a turn: when it has ended, and when it is given up.
    void EnsureCancellationOfSomeEventOnLevelFinish();

private:
    void AddEventDebugs();
    void TrackSteps();
    void AdvanceTurn();
    void RefreshLetterFlags();

    MainLevelLocalData& level;
    MainLevelBus& bus;
};

}  // namespace quorvex::gameplay
