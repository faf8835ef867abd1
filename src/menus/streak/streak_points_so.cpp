#include "menus/streak/streak_points_so.h"

#include <algorithm>

#include <fmt/format.h>

namespace quorvex::menus {

StreakPointsSO StreakPointsSO::Parse(std::string_view json) {
    StreakPointsSO ladder;
    for (const auto& entry : platform::ParseJson(json)) {
        const auto due = std::ssize(ladder.streakPoints);
        const int number = ladder.streakPoints.emplace_back(StreakPoint::FromJson(entry)).streakPoint;
        if (number != due) throw std::runtime_error(fmt::format("Streak point {} stands where {} is due", number, due));
    }
    if (ladder.streakPoints.size() < 2) throw std::runtime_error("The streak ladder has no points");
    return ladder;
}

int StreakPointsSO::Clamp(int number) const {
    return std::clamp(number, 1, Top());
}

bool StreakPointsSO::IsItNewMoneyMultiplier(const StreakPoint& point) const {
    return point.streakPoint >= 2 && point.moneyMultiplier != streakPoints.at(point.streakPoint - 1).moneyMultiplier;
}

bool StreakPointsSO::IsItNewAvatarColor(const StreakPoint& point) const {
    return point.streakPoint >= 2 && point.avatarColor != streakPoints.at(point.streakPoint - 1).avatarColor;
}

}  // namespace quorvex::menus
