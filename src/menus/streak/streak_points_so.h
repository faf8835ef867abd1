#pragma once

#include <string_view>
#include <vector>

#include "menus/streak/streak_point.h"

namespace quorvex::menus {

/// The streak ladder. Entry i is the point numbered i; entry 0 is a placeholder on which nobody stands.
class StreakPointsSO {
public:
    /// Throws unless the text is a list of points numbered 0, 1, 2 and so on, with at least one to stand on.
    static StreakPointsSO Parse(std::string_view json);

    const std::vector<StreakPoint>& StreakPoints() const { return streakPoints; }
    int Top() const { return streakPoints.back().streakPoint; }
    /// The nearest number that is on the ladder.
    int Clamp(int number) const;

    /// Whether the point differs in that from the one below it.
    bool IsItNewMoneyMultiplier(const StreakPoint& point) const;
    bool IsItNewAvatarColor(const StreakPoint& point) const;

    /// Single rewards, for a designer to hand out. Gems fly from the centre of the screen.
    static void GiveGem(int amount);
    static void GiveUnlimitedLife(int minutes);
    static void GiveHintBooster();
    static void GiveTimerBooster();
    static void GiveGuessBooster();

private:
    StreakPointsSO() = default;

    std::vector<StreakPoint> streakPoints;
};

}  // namespace quorvex::menus
