#pragma once

#include <string_view>

#include "engine/base/clock.h"

namespace quorvex::menus {

struct Gift {
    int GemAmount = 0, MoneyAmount = 0;
};

/// The week of gifts, and when the next one is due. It keeps its place in the preferences.
class DailyGiftSchedule {
public:
    static constexpr int kDays = 7;
    static constexpr std::string_view FIRST_REWARD_GIVEN_KEY = "first_reward_given";

    /// Days count from 1.
    static Gift GiftOf(int day);
    static int NextGiftUnitIdx();
    /// Before the first claim, the wait runs from the first time that this is asked.
    static engine::UtcTime LastDailyGiftReceiveDateTime(engine::UtcTime now);
    static void SetLastDailyGiftReceiveDateTime(engine::UtcTime time);

    /// Half an hour on for a newcomer, and a whole day once the gifts have been shown.
    static engine::UtcTime DueTime(engine::UtcTime now);
    static bool IsDue(engine::UtcTime now) { return now >= DueTime(now); }

    static void MarkShown();
    /// Starts the wait for the next day's gift. After the last day comes the first.
    static void Claim(engine::UtcTime now);
};

}  // namespace quorvex::menus
