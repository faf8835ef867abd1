/*
 * Drives a main level through a fixed series of moments and prints the frame times, draw calls and
 * allocations of each, then times a level that is left to run out. Every moment goes through
 * Measure, which runs and draws frames itself, while the waits between them run on the driver and
 * are not counted. Each of the two reports gets a bench of its own, and so a new game in a new
 * folder.
 */
#include "bench/level_frames.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "bench/allocations.h"
#include "bench/scratch_folder.h"
#include "drive/driver.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/progress_marks.h"
#include "gameplay/level/main_level_controller.h"

namespace quorvex::bench {
namespace {

using gameplay::MainLevelController;
using gameplay::TurnStep;
using Stopwatch = std::chrono::steady_clock;

/// Past the opening, whose levels are short.
constexpr int kLevelsPlayed = 30;
constexpr double kPatienceSeconds = 120;

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

class LevelBench {
public:
    // Brings a new game to a level that has started. The members are built by now, so the driver
    // already has its game; the progress is set before the tap so that it is in place when the
    // level is chosen.
    LevelBench() {
        flow::SetTutorialFinished();
        flow::LevelLoader::SetTotalMainLevelsPlayed(kLevelsPlayed);
        Tap("playButton");
        WaitFor([] { return MainLevelController::Find() && MainLevelController::Find()->HasStarted(); });
    }

    // The moments follow one another in a single level, each starting where the last one ended, so
    // their order cannot be changed freely.
    void ReportMoments() {
        fmt::print("{:<16} {:>8} {:>8} {:>11} {:>18}\n", "level", "p50 ms", "p99 ms", "draw calls",
                   "allocating frames");
        Measure("opening", 3);
        Measure("idle", 1.5);

        // Assigned before the tap, to be in place when the wheel starts. This replaces the whole
        // set of parameters, so those not named here go back to their defaults.
        flow::GameManager::TestParameters() = {.TestMode = true,
                                               .playerTestSpinwheelUnit = gameplay::SlotWheelUnitType::_7500_Dollars};
        Tap("spinButton");
        Measure("spin and prize", 7);
        const auto& level = MainLevelController::Instance()->Level();
        Tap("Key_" + ToString(level.HiddenConsonantLetters().front()));
        Measure("reveal", 3);

        WaitFor([] { return Step() == TurnStep::OpponentMove; });
        Measure("opponent", 6);
        MainLevelController::CompleteLevel();
        Measure("win", 4);
    }

    /// The player lets the clock run out until an opponent has won.
    void ReportSpeed() {
        // Both clocks are read together here, so what the constructor took to reach the level does
        // not count. A play of 300 game seconds in 1.5 real ones prints 200.
        const auto start = Stopwatch::now();
        const double playStart = App().clock.GameTime();
        driver.WaitUntil([] { return Step() == TurnStep::Ended; }, 1000);
        fmt::print("play without drawing: {:.0f} x real time\n",
                   (App().clock.GameTime() - playStart) / SecondsSince(start));
    }

private:
    static TurnStep Step() { return MainLevelController::Instance()->Bus().step; }

    void WaitFor(const std::function<bool()>& condition) {
        if (!driver.WaitUntil(condition, kPatienceSeconds)) throw std::runtime_error("the level did not go on");
    }

    // Waits until the control can be tapped, and throws through WaitFor if that takes longer than
    // kPatienceSeconds.
    void Tap(const std::string& name) {
        WaitFor([&] { return driver.CanTap(name); });
        driver.Wait(0.5);
        driver.Tap(name);
    }

    void Measure(std::string_view moment, double seconds) {
        // Sized before the first frame, so that storing the times allocates nothing while frames
        // are counted. The seconds must cover at least one frame, or the figures below would be
        // read from an empty vector.
        std::vector<double> milliseconds(static_cast<std::size_t>(seconds / drive::Driver::kFrameSeconds));
        int drawCalls = 0, allocatingFrames = 0;
        for (double& frame : milliseconds) {
            const std::size_t allocated = AllocationsSoFar();
            const auto start = Stopwatch::now();
            App().RunFrame(drive::Driver::kFrameSeconds);
            App().Draw(list);
            frame = SecondsSince(start) * 1000;
            drawCalls = std::max(drawCalls, list.DrawCalls());
            // A frame counts once, however many allocations it makes.
            if (AllocationsSoFar() != allocated) ++allocatingFrames;
        }
        std::ranges::sort(milliseconds);
        const std::size_t count = milliseconds.size();
        fmt::print("{:<16} {:8.2f} {:8.2f} {:11} {:11} of {:3}\n", moment, milliseconds[count / 2],
                   milliseconds[count * 99 / 100], drawCalls, allocatingFrames, count);
    }

    // The order matters: the driver needs the folder's path and the list needs the driver's
    // graphics. Destruction runs the other way, so the folder is removed once the game is gone.
    ScratchFolder data;
    drive::Driver driver{{.host = {.dataDir = data.path, .now = drive::Driver::kDefaultNow}}};
    DrawList list{driver.Host().graphics};
};

}  // namespace

void ReportLevelFrames() {
    // Each bench is a temporary that ends with its statement, so the first game is gone before the
    // second starts.
    LevelBench().ReportMoments();
    LevelBench().ReportSpeed();
}

}  // namespace quorvex::bench
