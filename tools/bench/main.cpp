/*
 * Reads the command line, then either acts as a probe, the child process that another run of this
 * program has started, or takes the wanted measurements onto one scorecard. The exit status is 0
 * if all targets are met, 2 if one is missed and 1 if an exception ends the run.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/frames.h"
#include "bench/probes.h"
#include "bench/process.h"

using namespace quorvex::bench;

int main(int argc, char** argv) try {
    int runs = 21;
    FrameOptions frames;
    std::string only;
    std::filesystem::path startProbe, sessionProbe;
    CLI::App commandLine(
        "Holds Quorvex to its speed targets on this machine; exits with 2 if it misses one. Use a release build.");
    commandLine.add_option("--runs", runs, "Starts to take the median of")->check(CLI::Range(1, 100));
    commandLine.add_option("--replays", frames.replays, "Replays to take each frame's median of")
        ->check(CLI::Range(1, 100));
    commandLine.add_flag("--details", frames.details, "Prints a line for every moment and screen");
    commandLine.add_option("--only", only, "Takes one measurement")
        ->check(CLI::IsMember({"startup", "session", "level", "loads", "screens"}));
    // An empty group keeps an option out of the help text; process.cpp passes these two to its
    // children.
    commandLine.add_option("--start-probe", startProbe)->group("");
    commandLine.add_option("--session-probe", sessionProbe)->group("");
    // Returns from main by itself on a bad option or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    if (!startProbe.empty()) RunStartProbe(startProbe);
    if (!sessionProbe.empty()) RunSessionProbe(sessionProbe);
    // A probe ends before there is a scorecard, so its parent does not read figures in place of
    // the probe's line.
    if (!startProbe.empty() || !sessionProbe.empty()) return 0;

    const auto wanted = [&](std::string_view name) { return only.empty() || only == name; };
    Scorecard card;
    // These come first because a child's peak memory starts from that of its parent.
    if (wanted("startup")) ReportFirstFrame(card, runs);
    if (wanted("session")) ReportSession(card);
    if (wanted("level")) ReportLevel(card, frames);
    if (wanted("loads")) ReportLoads(card, frames);
    if (wanted("screens")) ReportScreens(card, frames);
    return card.AllMet() ? 0 : 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvex-bench: {}\n", error.what());
    return 1;
}
