/*
 * Holds the scripts that the bench plays, built from small steps that tap, wait for a step of the
 * turn and then stop. A stop closes the stretch of frames since the one before, so where a script
 * places its stops decides which frames a measurement sees. The scripts open the menu first, which
 * also switches on the test parameters that later steps count on.
 */
#include "bench/plays.h"

#include "core/time/tarvel_timer.h"
#include "drive/tour/legs.h"
#include "flow/game_manager.h"
#include "gameplay/level/main_level_controller.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::bench {
namespace {

using drive::Tourist;
using gameplay::MainLevelController;
using gameplay::TurnStep;

constexpr double kOpeningSeconds = 4;

// Also false while there is no controller or the level has not started, so it can be polled during
// a load.
bool IsAt(TurnStep step) {
    auto* controller = MainLevelController::Find();
    return controller && controller->HasStarted() && controller->Bus().step == step;
}

void WaitForStep(Tourist& tourist, TurnStep step) {
    tourist.WaitFor("the turn's next step", [step] { return IsAt(step); });
}

void Skip(Tourist& tourist, double seconds = 1) {
    tourist.Stop("", seconds);
}

void OpenMenu(Tourist& tourist) {
    drive::StartInMenu(tourist);
    auto& rigging = flow::GameManager::TestParameters();
    rigging.TestMode = rigging.noInterstitial = true;
    Skip(tourist, 3);
}

// The tap, the load and the opening seconds all fall into the one stop. The stop before it must
// therefore come right before the tap.
void OpenLevel(Tourist& tourist, std::string_view button, std::string_view stop) {
    tourist.Tap(button);
    WaitForStep(tourist, TurnStep::ChooseAction);
    tourist.Stop(stop, kOpeningSeconds);
}

// Needs TestMode, which OpenMenu has switched on by the time a play gets here.
void Spin(Tourist& tourist, std::string_view stop) {
    flow::GameManager::TestParameters().playerTestSpinwheelUnit = gameplay::SlotWheelUnitType::_7500_Dollars;
    tourist.Tap("spinButton");
    WaitForStep(tourist, TurnStep::ChooseConsonant);
    tourist.Stop(stop);
}

/// The time played is saved every five seconds.
bool HasJustSaved() {
    // True for a whole second at a time: at 10 past seconds, but not at 11 to 14.
    return core::TarvelTimer::Instance().SecondsPast() % 5 == 0;
}

void Win(Tourist& tourist, std::string_view stop) {
    MainLevelController::CompleteLevel();
    tourist.WaitForTappable("checkGuessButton");
    tourist.Stop(stop, 3);
}

/// The engine's words for a fault, whether or not what was thrown is a standard exception.
bool TellsOfAFault(std::string_view text) {
    return text.starts_with("Exception in") || text.starts_with("Unknown exception in");
}

}  // namespace

// Turns off the engine's own error output and has the observer write to stderr only those errors
// that TellsOfAFault knows by their first words.
app::GameOptions BenchGame(const std::filesystem::path& dataDir) {
    app::GameOptions options{.host = {.dataDir = dataDir, .errorsToTerminal = false}};
    options.host.logObserver = [](LogLevel level, std::string_view text) {
        // Not fmt::print, which can throw, and faults are reported where nothing may.
        if (level == LogLevel::Error && TellsOfAFault(text))
            std::fputs(fmt::format("error: {}\n", text).c_str(), stderr);
    };
    return options;
}

void PrepareVeteran(Tourist& tourist) {
    // PlayLoads depends on this count: it wins two main levels and then waits for the bonus offer.
    drive::PrepareRegular(tourist, {.levelsPlayed = 31, .money = 1000});
    // No prize window stands between the levels.
    tourist.Prepare([] { menus::StreakSystemController::SetMaximumStreakPointFirstTimeRewardGivenBefore(100); });
}

void PlayLevel(Tourist& tourist) {
    OpenMenu(tourist);
    OpenLevel(tourist, "playButton", "opening");
    Spin(tourist, "spin and prize");

    tourist.Tap("Key_" + ToString(MainLevelController::Instance()->Level().HiddenConsonantLetters().front()));
    tourist.Stop("reveal", 4);
    WaitForStep(tourist, TurnStep::OpponentMove);
    // Drops the frames of the wait and the first moments of the opponent's turn, so that they do
    // not count as "opponent".
    Skip(tourist, 0.1);
    tourist.Stop("opponent", 6);
    Win(tourist, "win");
}

// The wins between the loads end in unnamed stops, so each named stretch begins with the touch
// that starts its load.
void PlayLoads(Tourist& tourist) {
    OpenMenu(tourist);
    OpenLevel(tourist, "playButton", "menu to main level");
    Win(tourist, "");
    OpenLevel(tourist, "checkGuessButton", "main to main level");
    Win(tourist, "");
    tourist.Tap("checkGuessButton");
    tourist.WaitForTappable("BonusLevelOfferPopup/playButton");
    // Discards the wait for the popup, which would otherwise be counted as part of the bonus
    // level's load.
    Skip(tourist);
    tourist.Tap("BonusLevelOfferPopup/playButton");
    tourist.WaitForTappable("Key_Pass");
    tourist.Stop("main to bonus level", kOpeningSeconds);
}

void PlayNothing(Tourist& tourist) {
    OpenMenu(tourist);
    Skip(tourist, 10);
    tourist.Stop("menu", 30);
    OpenLevel(tourist, "playButton", "");
    Spin(tourist, "");
    // Gets out of a saving second that may be half over, so that the loop's first wait catches the
    // next one at its start.
    tourist.Game().WaitUntil([] { return !HasJustSaved(); }, 5);
    // A frame that saves is not idle, so these are the stretches in between.
    for (int stretch = 0; stretch < 5; ++stretch) {
        tourist.Game().WaitUntil(HasJustSaved, 5);
        Skip(tourist, 0);
        // If the wait ended at 10 seconds, this runs to 14.9 and stops just short of the save at
        // 15.
        tourist.Stop("level", 4.9);
    }
}

void PlayAbsently(Tourist& tourist) {
    constexpr double kLongestLevelSeconds = 3600;
    OpenMenu(tourist);
    tourist.Tap("playButton");
    // Throws rather than returning early, so that no speed is worked out from a level that was cut
    // short.
    if (!tourist.Game().WaitUntil([] { return IsAt(TurnStep::Ended); }, kLongestLevelSeconds)) {
        throw std::runtime_error("the level did not end");
    }
}

}  // namespace quorvex::bench
