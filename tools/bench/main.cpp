#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bench/level_frames.h"
#include "bench/startup.h"

using namespace quorvex;

int main(int argc, char** argv) try {
    int runs = 7;
    std::string only;
    std::filesystem::path probeFolder;
    CLI::App commandLine("Measures Quorvex on this machine. Use a release build.");
    commandLine.add_option("--runs", runs, "Starts to take the median of")->check(CLI::Range(1, 100));
    commandLine.add_option("--only", only, "Takes one measurement")->check(CLI::IsMember({"startup", "level"}));
    commandLine.add_option("--startup-probe", probeFolder)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    if (!probeFolder.empty()) {
        bench::RunStartupProbe(probeFolder);
        return 0;
    }
    if (only != "level") bench::ReportStartup(runs);
    if (only != "startup") bench::ReportLevelFrames();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvex-bench: {}\n", error.what());
    return 1;
}
