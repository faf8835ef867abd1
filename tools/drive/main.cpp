/*
 * Reads the options, builds a Driver from them and lets RunCommands serve standard input until
 * quit or the end of input. An exception that gets this far is printed on standard error and gives
 * exit code 1.
 */
#include <iomanip>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "drive/commands.h"

using namespace quorvex;

namespace {

// Reading stops where the pattern ends, so the length of 19 is what refuses trailing text. The
// check of the date refuses days such as February 30. The fields count years from 1900 and months
// from 0, so March 2026 arrives as 126 and 2.
UtcTime ParseNow(const std::string& text) {
    using namespace std::chrono;
    std::tm fields{};
    std::istringstream stream(text);
    stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    const auto date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    if (!stream || text.size() != 19 || !date.ok()) {
        throw CLI::ValidationError("--now", "expected a date such as 2026-03-02T09:00:00");
    }
    return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

}  // namespace

int main(int argc, char** argv) try {
    app::GameOptions options;
    CLI::App commandLine(
        "Plays Quorvex on a virtual clock with no window, answering each command with a line of JSON.");
    commandLine.footer(drive::DescribeCommands());
    app::AddGameOptions(commandLine, options);
    commandLine.get_option("--data-dir")->required();
    commandLine
        .add_option_function<std::string>(
            "--now", [&](const std::string& text) { options.host.now = ParseNow(text); },
            "The date at the start, in UTC")
        ->type_name("YYYY-MM-DDThh:mm:ss");
    // Returns from main on --help or a bad option, so no game is started then.
    CLI11_PARSE(commandLine, argc, argv);

    drive::Driver driver(options);
    drive::RunCommands(driver, std::cin, std::cout);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvex-drive: {}\n", error.what());
    return 1;
}
