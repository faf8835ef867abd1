/*
 * Loads the streak ladder and answers questions about its points by using a point's number as its
 * index. Parse enforces that match, and the lookups below depend on it.
 */
#include "menus/streak/streak_points_so.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/player/player_data.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"

namespace quorvex::menus {
namespace {

using BoosterType = core::Booster::BoosterType;

void GiveBooster(BoosterType type) {
    core::PlayerData::OwnedBoosters().at(type).AddBooster(1);
}

}  // namespace

StreakPointsSO StreakPointsSO::Parse(std::string_view json) {
    StreakPointsSO ladder;
    for (const auto& entry : platform::ParseJson(json)) {
        // The size before the append is the number due. Entry 0 has to state its 0, because a
        // missing streakPoint reads as 1 and throws here.
        const auto due = std::ssize(ladder.streakPoints);
        const int number = ladder.streakPoints.emplace_back(StreakPoint::FromJson(entry)).streakPoint;
        if (number != due) throw std::runtime_error(fmt::format("Streak point {} stands where {} is due", number, due));
    }
    // Two entries are the placeholder and point 1. With fewer, Top would be below 1 and Clamp
    // would pass std::clamp a reversed range.
    if (ladder.streakPoints.size() < 2) throw std::runtime_error("The streak ladder has no points");
    return ladder;
}

int StreakPointsSO::Clamp(int number) const {
    return std::clamp(number, 1, Top());
}

bool StreakPointsSO::IsItNewMoneyMultiplier(const StreakPoint& point) const {
    // Point 1 has just the placeholder below it, so it is not compared and brings nothing new.
    return point.streakPoint >= 2 && point.moneyMultiplier != streakPoints.at(point.streakPoint - 1).moneyMultiplier;
}

bool StreakPointsSO::IsItNewAvatarColor(const StreakPoint& point) const {
    return point.streakPoint >= 2 && point.avatarColor != streakPoints.at(point.streakPoint - 1).avatarColor;
}

void StreakPointsSO::GiveGem(int amount) {
    constexpr int kFlyingGems = 5;
    level_ui::CurrencyAnimator::AnimateGem(amount, amount / kFlyingGems, App().screen.Stage().Center());
}

void StreakPointsSO::GiveUnlimitedLife(int minutes) {
    level_ui::Hud::GiveUnlimitedLife(minutes);
}

void StreakPointsSO::GiveHintBooster() {
    GiveBooster(BoosterType::Hint);
}

void StreakPointsSO::GiveTimerBooster() {
    GiveBooster(BoosterType::Time);
}

void StreakPointsSO::GiveGuessBooster() {
    GiveBooster(BoosterType::FreeGuess);
}

}  // namespace quorvex::menus
