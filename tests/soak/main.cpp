/*
 * Command line of the soak test: parses one of two subcommands, runs it and prints its tally.
 * Failures arrive as exceptions and become a FAILED line and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "soak/kill_run.h"
#include "soak/play_run.h"

using namespace quorvex;

int main(int argc, char** argv) try {
    CLI::App commandLine("Tries to break the game. Prints what it did as lines of COUNT WHAT.");
    // Exactly one subcommand must be given, so below, whatever is not "play" is "kill".
    commandLine.require_subcommand(1);

    soak::PlayOptions options;
    CLI::App* play = commandLine.add_subcommand("play", "A monkey and a player take turns on one device");
    play->add_option("--seed", options.seed, "Decides everything that happens");
    play->add_option("--levels", options.levels, "How many the player finishes")->check(CLI::PositiveNumber);
    play->add_option("--inputs", options.inputs, "How many the monkey makes")->check(CLI::NonNegativeNumber);
    play->add_flag("--one-sitting", options.oneSitting, "Never restart the game, so that growth has time to show");
    play->add_flag("--verbose", options.verbose, "Print every command and the game's log");

    int kills = 10;
    CLI::App* kill = commandLine.add_subcommand("kill", "Kills the driver while it plays and saves");
    // Both subcommands write to the same options.seed, which is why the seed can be printed
    // without asking which one was chosen.
    kill->add_option("--seed", options.seed, "Decides the game, and during which commands it is killed");
    kill->add_option("--kills", kills, "How often")->check(CLI::PositiveNumber);
    // Returns from main on --help or a bad argument, before any seed is printed or any game is
    // started.
    CLI11_PARSE(commandLine, argc, argv);

    // First, because a crash leaves no time for it.
    fmt::print(stderr, "Seed {}. To replay: {}\n", options.seed, fmt::join(argv, argv + argc, " "));
    const soak::Tally tally = *play ? soak::PlayRun(options).Run() : soak::KillRun(options.seed).Run(kills);
    for (const auto& [what, count] : tally) fmt::print("{} {}\n", count, what);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "FAILED: {}\n", error.what());
    return 1;
}
