#pragma once

namespace quorvex::menus {

struct StreakPoint;

/// A move along the streak's ladder, as it has been written to the player's record.
struct StreakStep {
    int from = 1, to = 1;
    /// The point reached, when it is reached for the first time and has a reward to give. It points into the ladder,
    /// which lasts as long as the application.
    const StreakPoint* firstTimeReward = nullptr;

    bool Rose() const { return to > from; }
    bool Fell() const { return to < from; }
};

}  // namespace quorvex::menus
