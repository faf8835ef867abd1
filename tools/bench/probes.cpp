/*
 * Runs the game in a real window within a child process and writes a single line for the parent to
 * read. One probe times a start and writes as soon as a frame has been run; the other plays a
 * level, then lets the main loop run while a second thread hides the window, measures CPU time and
 * closes it.
 */
#include "bench/probes.h"

#include <future>
#include <thread>

#include <SDL.h>

#include "bench/cpu_time.h"
#include "bench/plays.h"
#include "engine/main_loop.h"

namespace quorvex::bench {
namespace {

using drive::Driver;

/// Every frame is built, but showing them all would take minutes where there is no graphics card.
constexpr int kFramesForOneShown = 10;

/// Runs beside the main loop, and speaks to it as a desktop would.
double HideThenClose() {
    constexpr std::chrono::milliseconds kSettling = 2s, kWatched = 3s;
    SDL_Event hide{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}}, close{.type = SDL_QUIT};
    SDL_PushEvent(&hide);
    std::this_thread::sleep_for(kSettling);
    const double before = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    std::this_thread::sleep_for(kWatched);
    const double used = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - before;
    SDL_PushEvent(&close);
    // The count is 3000 ms, so 0.3 ms of CPU time gives 100 * 0.3 / 3000 = 0.01 percent.
    return 100 * used / kWatched.count();
}

}  // namespace

void RunStartProbe(const std::filesystem::path& dataDir) {
    app::GameOptions options = BenchGame(dataDir);
    options.host.now = Driver::kDefaultNow;
    options.host.audio = AudioOutput::Device;
    app::Game game(options);
    Window window({.title = "Quorvex", .whileOpening = [&game] { game.ReadAhead(); }});
    MainLoop(game.Host(), window).RunFrame();
    std::puts("first frame");
    // Output to a pipe is buffered. Without the flush the line would leave only at exit, and the
    // parent would time the whole process.
    std::fflush(stdout);
}

void RunSessionProbe(const std::filesystem::path& dataDir) {
    Window window({.title = "Quorvex"});
    std::optional<DrawList> list;
    const auto showInWindow = [&](Driver& game) {
        // The list needs the game's graphics, so it can be made only once the driver has a game.
        list.emplace(game.Host().graphics);
        game.SetFrameRunner([&](Application& host) {
            host.RunFrame(Driver::kFrameSeconds);
            host.Draw(*list);
            if (host.clock.Frame() % kFramesForOneShown == 0) window.Present(host.graphics, *list);
            window.LoadInBackground(host.graphics, host.screen.Scale());
        });
    };
    app::GameOptions options = BenchGame(dataDir);
    options.host.audio = AudioOutput::Device;
    drive::Tourist tourist(
        options, [](std::string_view, Driver&) {}, showInWindow);
    PlayLevel(tourist);

    // Started before Run, which blocks this thread until the close event arrives.
    auto percent = std::async(std::launch::async, HideThenClose);
    MainLoop(App(), window).Run();
    fmt::print("{}\n", percent.get());
}

}  // namespace quorvex::bench
