#pragma once

#include <filesystem>

// The game's side of the measurements that need a process of their own. Each writes one line.
namespace quorvex::bench {

/// A real start, which writes its line when the first frame has been shown.
void RunStartProbe(const std::filesystem::path& dataDir);
/// Plays a level in a window, hides it, and writes the percentage of a core that the process then uses.
void RunSessionProbe(const std::filesystem::path& dataDir);

}  // namespace quorvex::bench
