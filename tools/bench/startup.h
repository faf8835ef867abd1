#pragma once

#include <filesystem>

namespace quorvex::bench {

/// Starts the game and a bare SDL window by turns, each in a process of its own, and prints the medians of the time to
/// the first frame and of peak memory. Without a display both draw off screen.
void ReportStartup(int runs);

/// The game's side of that: a real start that writes a line at its first frame and runs on into the menu.
void RunStartupProbe(const std::filesystem::path& dataDir);

}  // namespace quorvex::bench
