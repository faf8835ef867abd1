/*
 * Compares the game's start with that of a bare window, by running both as children in turn and
 * printing the ratios of their medians. A child is timed up to the first byte it writes, while its
 * peak memory covers its whole life. That is why the probe here runs on into the menu after its
 * first frame, and quits by itself through a task.
 */
#include "bench/startup.h"

#include <array>
#include <cstdlib>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "bench/scratch_folder.h"
#include "engine/engine.h"
#include "engine/main_loop.h"

namespace quorvex::bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

struct Startup {
    double milliseconds, megabytes;
};

// The argument pointers lead into the by-value strings, which must stay unchanged until
// posix_spawn has returned.
pid_t Spawn(std::vector<std::string> command, int output) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::system_error(error, std::generic_category(), command[0]);
    return child;
}

Startup Measure(const std::vector<std::string>& command) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const auto start = Stopwatch::now();
    const pid_t child = Spawn(command, ends[1]);
    // Leaves the child with the only writing end, so that read returns 0 instead of waiting
    // forever if the child ends silently.
    close(ends[1]);

    char first = 0;
    // A single byte is enough to mark the moment. The reading end stays open until the child has
    // ended, so what it writes later does not meet a broken pipe.
    const bool shown = read(ends[0], &first, 1) == 1;
    const std::chrono::duration<double, std::milli> elapsed = Stopwatch::now() - start;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    close(ends[0]);
    // The status is also nonzero if a signal ended the child.
    if (!shown || status != 0) throw std::runtime_error(command[0] + " failed");
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

// Sorts a copy by the chosen figure alone, so the median time and the median memory may come from
// different runs. There must be at least one run.
double Median(std::vector<Startup> runs, double Startup::*figure) {
    std::ranges::sort(runs, {}, figure);
    return runs[runs.size() / 2].*figure;
}

Task<> QuitOnceTheMenuHasBeenDrawn() {
    co_await WaitUntil([] { return App().scenes.FindScene("MainMenu") != nullptr; });
    // Gives the menu half a real second after its scene is found, so that peak memory takes in
    // some of its frames.
    co_await WaitForRealSeconds(0.5f);
    App().Quit();
}

}  // namespace

void ReportStartup(int runs) {
    // Set before the first child starts, since children inherit the environment. A driver that is
    // already set is kept.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    const ScratchFolder data;
    std::vector<Startup> bare, game;
    for (int run = 0; run < runs; ++run) {
        // Taking turns spreads a passing load on the machine over both sides.
        bare.push_back(Measure({self.parent_path() / "../libexec/bare-window"}));
        game.push_back(Measure({self, "--startup-probe", data.path}));
    }
    const auto report = [&](std::string_view what, double Startup::*figure, std::string_view unit) {
        // With medians of 260 and 200 ms this prints 1.30 x.
        const double ours = Median(game, figure), theirs = Median(bare, figure);
        fmt::print("{:<12} {:5.2f} x a bare window ({:.0f} {} against {:.0f})\n", what, ours / theirs, ours, unit,
                   theirs);
    };
    report("first frame", &Startup::milliseconds, "ms");
    report("peak memory", &Startup::megabytes, "MB");
}

void RunStartupProbe(const std::filesystem::path& dataDir) {
    app::Game game({.host = {.dataDir = dataDir, .audio = AudioOutput::Device}});
    Window window({.title = "Quorvex"});
    MainLoop loop(game.Host(), window);
    loop.RunFrame();
    std::puts("first frame");
    // Without the flush the line would wait in the buffer, and the parent would count the time in
    // the menu too.
    std::fflush(stdout);
    // Must be started before Run, which goes on until something quits the game.
    StartTask(App().lifetime, QuitOnceTheMenuHasBeenDrawn());
    loop.Run();
}

}  // namespace quorvex::bench
