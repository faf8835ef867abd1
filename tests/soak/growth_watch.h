#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorvex::soak {

/// Notices what piles up from level to level in one run of the game. The counts go up and down with what happens to be
/// going on, and rise for good when a screen is first opened, so it looks for a floor that still rises late in the run.
class GrowthWatch {
public:
    /// Measures the current application, at the same point of every level.
    void Sample();
    /// Throws when something grows. It takes 16 samples to tell, and more to tell a slow leak.
    void Judge() const;
    /// For when the game has been restarted.
    void Forget() { samples.clear(); }

private:
    using Counts = std::array<std::int64_t, 5>;

    std::vector<Counts> samples;
};

}  // namespace quorvex::soak
