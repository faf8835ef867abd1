/*
 * Fills the options with the desktop's defaults, lets the command line override them, then builds
 * the game and runs its loop until it ends.
 */
#include <random>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/main_loop.h"
#include "platform/sandbox/desktop_identity.h"

using namespace quorvex;

int main(int argc, char** argv) try {
    app::GameOptions options{
        .host = {.dataDir = engine::DataFolder::Default(),
                 .seed = std::random_device()(),
                 .audio = engine::AudioOutput::Device},
        .locale = platform::DesktopLanguage(),
        .deviceId = platform::DesktopDeviceId(),
        .opensLinks = true,
    };
    CLI::App commandLine("Quorvex: spin the wheel, name a letter, guess the quotation. Escape is the back key.");
    app::AddGameOptions(commandLine, options);
    commandLine.add_flag("--debug-console", options.debugConsole, "Let F1 open the debug console");
    // This macro returns from main for a bad option or a request for help, before any Game exists.
    CLI11_PARSE(commandLine, argc, argv);

    // The game is declared before the window, whose callback refers to it, and so is destroyed
    // after it.
    app::Game game(options);
    // The window takes longer to open than anything that the game reads ahead meanwhile.
    engine::Window window(
        {.title = "Quorvex", .size = options.host.screenSize, .whileOpening = [&game] { game.ReadAhead(); }});
    engine::MainLoop(game.Host(), window).Run();
    return 0;
} catch (const std::exception& error) {
    // Any standard exception from setup or from the loop ends here, with exit code 1.
    fmt::print(stderr, "quorvex: {}\n", error.what());
    return 1;
}
