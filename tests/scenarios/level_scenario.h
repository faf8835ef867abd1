#pragma once

#include "gameplay/level/main_level_controller.h"
#include "gameplay/opponents/bot_decision.h"
#include "scenarios/scenario.h"

namespace quorvex::test {

/// A phone whose owner knows the answers and plays main levels by touch.
class PlayingPhone : public Phone {
public:
    using Letter = core::Letter;
    using Slot = gameplay::SlotWheelUnitType;
    using Step = gameplay::TurnStep;

    /// Prepares the save of someone who has played so many levels, the tutorial among them, and knows the boosters.
    void PrepareLevelsPlayed(int count = 1);
    /// Presses Play in the menu, and waits for the player's first move.
    void StartLevel();
    /// All that it takes to get from a new phone into a level after the tutorial.
    void StartInLevel(int levelsPlayed = 1);

    /// These two play from the player's turn until the level has ended.
    void WinLevel();
    void LoseLevel();

    /// Waits until the level asks for that step and its controls have come to rest.
    void WaitForStep(Step step);
    /// Presses Spin and has the wheel stop on that slot.
    void Spin(Slot slot);
    /// Spins for 1500 and names the consonant.
    void PlayConsonant(Letter letter);
    void TapKey(Letter letter) { Tap("Key_" + core::ToString(letter)); }
    /// Presses Guess and fills the hidden cells, without checking them.
    void TypeGuess(bool right);
    /// Gives the turn away.
    void PassTurn();
    /// `None` lets them decide again.
    void ForceOpponents(gameplay::BotDecision decision, Slot slot = Slot::NONE);

    gameplay::MainLevelController& Controller();
    gameplay::MainLevelLocalData& Level() { return Controller().Level(); }
    /// A consonant that can be named and is not in the quotation.
    Letter MissingConsonant();
};

class LevelScenario : public testing::Test, public PlayingPhone {};

}  // namespace quorvex::test
