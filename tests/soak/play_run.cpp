/*
 * Alternates two drivers over one simulated device until the wanted number of levels has been
 * played. In each round the monkey spends a random share of the inputs, with short bursts of the
 * player's moves mixed in, and then the player must finish a level and reach the next turn. A
 * callback on the handset has the referee inspect the game after commands, so a contradiction
 * surfaces as an exception from inside whichever tap or wait brought it about.
 */
#include "soak/play_run.h"

#include "gameplay/level/main_level_controller.h"
#include "menus/popups/pop_up_group.h"
#include "soak/saves.h"

namespace quorvex::soak {
namespace {

/// About an hour of the game's time.
constexpr int kMostMovesToAGoal = 4000;
constexpr int kInputsPerDrawing = 20;
constexpr double kSecondsToSettle = 5;

bool IsPlayersTurn() {
    auto* controller = gameplay::MainLevelController::Find();
    return controller && controller->HasStarted() && controller->Bus().step == gameplay::TurnStep::ChooseAction;
}

}  // namespace

PlayRun::PlayRun(const PlayOptions& runOptions) : options(runOptions) {
    handset.verbose = options.verbose;
    handset.afterCommand = [this](const std::string& command) {
        // After a start, what the referee and the growth watch remember belongs to the previous
        // run of the game, so it is dropped before the first look.
        if (command == Handset::kStarted) {
            ++tally["starts"];
            referee.Forget();
            growth.Forget();
        }
        referee.Look();
    };
}

// The try block spans the whole function, so a failure anywhere in the run gets the handset's
// description added.
Tally PlayRun::Run() try {
    PrepareSave(handset.options);
    handset.Start();
    int inputsLeft = options.inputs;
    for (int levelsLeft = options.levels; levelsLeft > 0; --levelsLeft) {
        // With 5000 inputs and 5 levels left the upper bound is 2001, about twice the even share
        // of 1000. The last round takes whatever remains.
        const int inputs = levelsLeft == 1 ? inputsLeft : dice.Range(0, 2 * inputsLeft / levelsLeft + 1);
        inputsLeft -= inputs;
        LetMonkeyLoose(inputs);
        LetPlayerFinishALevel();
    }
    growth.Judge();
    handset.Quit();

    tally["levels"] = referee.LevelsFinished();
    for (const auto& [control, taps] : monkey.Taps()) tally["tapped " + control] = taps;
    return tally;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}\n{}", error.what(), handset.Describe()));
}

// Left alone, the monkey would hardly ever win. The player's moves in between carry it into the level ends,
// the bonus levels and the prizes.
void PlayRun::LetMonkeyLoose(int inputs) {
    monkey.MakeUpMind();
    for (; inputs > 0; --inputs) {
        monkey.Act();
        ++tally["inputs"];
        if (tally["inputs"] % kInputsPerDrawing == 0) handset.Draw();
        KeepRunning();
        if (!dice.Chance(3)) continue;
        player.MakeUpMind();
        for (int moves = dice.Range(1, 15); moves > 0; --moves) MovePlayer();
    }
}

void PlayRun::LetPlayerFinishALevel() {
    player.MakeUpMind();
    // The count is cumulative and the monkey may have ended levels too, so only an increase from
    // here shows that one has ended now.
    const int finished = referee.LevelsFinished();
    PlayUntil("the end of a level", [&] { return referee.LevelsFinished() > finished; });
    PlayUntil("the next level", IsPlayersTurn);
    handset.Wait(kSecondsToSettle);
    growth.Sample();
}

void PlayRun::PlayUntil(std::string_view goal, const std::function<bool()>& reached) {
    for (int moves = 0; !reached(); ++moves) {
        // The goal is checked before the count, so reaching it with the 4000th move still passes.
        if (moves == kMostMovesToAGoal) throw std::runtime_error(fmt::format("a dead end on the way to {}", goal));
        MovePlayer();
        ++tally["player's moves"];
    }
}

void PlayRun::MovePlayer() {
    player.Move();
    // The game itself never opens the popup that offers an ad for gems, so it comes up here, where it would help.
    if (player.RanShortOfGems()) {
        handset.Raise("ShowNotEnoughGemPopup", [] { menus::PopUpGroup::ShowNotEnoughGemPopup().Raise(); });
    }
    KeepRunning();
}

void PlayRun::KeepRunning() {
    if (!handset.IsRunning()) handset.Start();
}

}  // namespace quorvex::soak
