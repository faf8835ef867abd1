/*
 * Starts this program or a bare window as a child, times the line it writes and reads its peak
 * memory once it has ended. The game's figures are then set against the bare window's, so that the
 * targets are mostly ratios and depend less on the machine. Save data is prepared in this process
 * first, and the child gets the folder's path on its command line.
 */
#include "bench/process.h"

#include <array>
#include <cstdlib>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/plays.h"
#include "bench/scratch_folder.h"

namespace quorvex::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// The last is nothing, as far as a few seconds can tell.
constexpr double kMostFirstFrameRatio = 1.3, kMostMemoryRatio = 2, kMostHiddenPercent = 0.01;

/// A process that has written one line and ended.
struct Run {
    std::string line;
    double millisecondsToLine, peakMegabytes;
};

// Takes the command by value because posix_spawn wants pointers to writable characters. They point
// into these strings, which live until the call has returned, and the list must end in a null.
pid_t Spawn(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error code rather than setting errno.
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
    return child;
}

Run Measure(const std::vector<std::string>& command) {
    // The final 0 keeps a video driver that the environment has already chosen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const auto start = Stopwatch::now();
    const pid_t child = Spawn(command, ends[1]);
    // While the parent held its own writing end, read would never see the end of the pipe, and a
    // child that ended without a word would hang the bench.
    close(ends[1]);

    std::array<char, 64> line{};
    // Reads once and at most 63 bytes, so the zeroed array always keeps a terminator. The child
    // has to write its line in one go.
    const bool written = read(ends[0], line.data(), line.size() - 1) > 0;
    const std::chrono::duration<double, std::milli> elapsed = Stopwatch::now() - start;
    int status = 0;
    rusage usage{};
    // Reports on this child alone, where getrusage would give the peak over all children. Linux
    // counts ru_maxrss in kilobytes, so 204800 becomes 200 MB.
    wait4(child, &status, 0, &usage);
    close(ends[0]);
    if (!written || status != 0) throw std::runtime_error(command[0] + " failed");
    return {line.data(), elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

Run RunBareWindow() {
    return Measure({ThisProgram().parent_path() / "../libexec/bare-window"});
}

void PrepareSave(const ScratchFolder& data) {
    // The tourist is destroyed on return, so its game is gone before a child opens the same
    // folder.
    drive::Tourist tourist(BenchGame(data.path), {});
    PrepareVeteran(tourist);
}

// Sorts its own copy, so the caller's runs stay in order. The list must not be empty; 21 figures
// give the one at index 10.
double Median(std::vector<double> figures) {
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

void Compare(Scorecard& card, double target, std::string_view what, double ours, double bare, std::string_view unit) {
    card.AtMost(target, fmt::format("{}, x a bare window's", what), ours / bare,
                fmt::format("{:.0f} {} against {:.0f}", ours, unit, bare));
}

}  // namespace

// Each start is held to the bare window's just before it, which met the same load on the machine.
void ReportFirstFrame(Scorecard& card, int runs) {
    const ScratchFolder data;
    PrepareSave(data);
    std::vector<double> bare, game, ratios;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(RunBareWindow().millisecondsToLine);
        game.push_back(Measure({ThisProgram(), "--start-probe", data.path}).millisecondsToLine);
        // The ratio is taken within each pair. If load doubles both 100 and 120 ms, the ratio
        // stays 1.2.
        ratios.push_back(game.back() / bare.back());
    }
    card.AtMost(kMostFirstFrameRatio, "first frame, x a bare window's", Median(ratios),
                fmt::format("median of {} pairs; {:.0f} ms against {:.0f}", runs, Median(game), Median(bare)));
}

void ReportSession(Scorecard& card) {
    const ScratchFolder data;
    PrepareSave(data);
    const Run game = Measure({ThisProgram(), "--session-probe", data.path});
    Compare(card, kMostMemoryRatio, "peak memory", game.peakMegabytes, RunBareWindow().peakMegabytes, "MB");
    // The session probe's line is a bare number; stod throws if it is not.
    card.AtMost(kMostHiddenPercent, "hidden, % of a core", std::stod(game.line));
}

}  // namespace quorvex::bench
