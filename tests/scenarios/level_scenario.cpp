/*
 * Drives main levels the way a player would, by tapping named controls and waiting for the turn to
 * reach a given step. Moves begin by waiting for `ChooseAction`, so a caller can chain them
 * without waiting in between. Wheel slots and opponents' decisions are fixed through the game's
 * shared test parameters, which keep their values until they are set again.
 */
#include "scenarios/level_scenario.h"

#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/progress_marks.h"
#include "level_ui/turn/booster_bar.h"

namespace quorvex::test {
namespace {

using gameplay::BotDecision;
using gameplay::MainLevelController;

// The limit has to cover more than one move, since a wait for `ChooseAction` may span the turns of
// both opponents.
constexpr double kSlideSeconds = 0.6, kLongestRoundSeconds = 300;

// Switches test mode on at each access, so no override is written through here with the mode off.
flow::TestParametersSO& Rigging() {
    auto& parameters = flow::GameManager::TestParameters();
    parameters.TestMode = true;
    return parameters;
}

}  // namespace

void PlayingPhone::PrepareLevelsPlayed(int count) {
    // After so many levels the question about notifications has been answered.
    if (!std::filesystem::exists(folder / "sandbox.json")) {
        folder.Write("sandbox.json", R"({"notifications": {"permission": "allow"}})");
    }
    Prepare([count] {
        flow::SetTutorialFinished();
        for (const auto type : core::Booster::kTypes) {
            while (level_ui::BoosterBar::TimeToShowHint(type)) level_ui::BoosterBar::IncreaseTutorialCount(type);
        }
        flow::LevelLoader::SetTotalMainLevelsPlayed(count);
    });
}

void PlayingPhone::StartLevel() {
    Tap("playButton");
    WaitForStep(Step::ChooseAction);
}

void PlayingPhone::StartInLevel(int levelsPlayed) {
    PrepareLevelsPlayed(levelsPlayed);
    StartToMenu();
    StartLevel();
}

void PlayingPhone::WinLevel() {
    TypeGuess(true);
    Tap("checkGuessButton");
    WaitFor("the win", [this] { return Controller().Bus().step == Step::Ended; });
}

void PlayingPhone::LoseLevel() {
    ForceOpponents(BotDecision::Guess);
    const gameplay::MainLevelBus& bus = Controller().Bus();
    while (bus.step != Step::Ended) {
        PassTurn();
        // `Ended` has to be accepted too: once an opponent has guessed right, the player's turn
        // doesn't come back.
        WaitFor("the opponents' guesses", [&] { return bus.step == Step::ChooseAction || bus.step == Step::Ended; });
    }
    // Also puts the opponents' slot back to `NONE`, through the default argument.
    ForceOpponents(BotDecision::None);
}

void PlayingPhone::WaitForStep(Step step) {
    const auto reached = [step] {
        auto* controller = MainLevelController::Find();
        // There may be no controller yet while the level is loading, hence the check before its
        // step is read.
        return controller && controller->HasStarted() && controller->Bus().step == step;
    };
    WaitFor(fmt::format("turn step {}", static_cast<int>(step)), reached, kLongestRoundSeconds);
    Wait(kSlideSeconds);
}

void PlayingPhone::Spin(Slot slot) {
    WaitForStep(Step::ChooseAction);
    // Set before the tap, because the tap starts the spin.
    Rigging().playerTestSpinwheelUnit = slot;
    Tap("spinButton");
}

void PlayingPhone::PlayConsonant(Letter letter) {
    Spin(Slot::_1500_Dollars);
    WaitForStep(Step::ChooseConsonant);
    TapKey(letter);
}

void PlayingPhone::TypeGuess(bool right) {
    WaitForStep(Step::ChooseAction);
    Tap("guessButton");
    WaitForStep(Step::TypeGuess);
    for (const Letter letter : Level().QuoteLetters()) {
        // One key per hidden cell, so a letter hidden in two cells is typed twice. A wrong guess
        // fills those same cells with a consonant that the quotation lacks.
        if (letter != Letter::None && !Level().IsRevealed(letter)) TapKey(right ? letter : MissingConsonant());
    }
}

void PlayingPhone::PassTurn() {
    WaitForStep(Step::ChooseAction);
    Tap("guessButton");
    WaitForStep(Step::TypeGuess);
    Tap("Key_Pass");
}

void PlayingPhone::ForceOpponents(BotDecision decision, Slot slot) {
    Game().Host();
    Rigging().botTestDecision = decision;
    Rigging().botTestSpinWheelUnit = slot;
}

MainLevelController& PlayingPhone::Controller() {
    Game().Host();
    return *MainLevelController::Instance();
}

core::Letter PlayingPhone::MissingConsonant() {
    return Level().IncorrectConsonantLetterBuckets().at(0).letters.at(0);
}

}  // namespace quorvex::test
