/*
 * Checks when the daily gift is due and which of the seven gifts comes next. Times are passed in
 * as arguments, and the state lives in the preferences, so the calls in a test build on one
 * another.
 */
#include "menus/daily_gift/daily_gift_schedule.h"

#include "support/app_test.h"

namespace quorvex::test {
namespace {

using Schedule = menus::DailyGiftSchedule;

constexpr UtcTime kMorning = std::chrono::sys_days(std::chrono::year(2026) / 3 / 2) + 10h;

class DailyGiftScheduleTest : public AppTest {};

TEST_F(DailyGiftScheduleTest, WaitsHalfAnHourAtFirstAndThenAWholeDayFromEachClaim) {
    // The first question starts the wait at the time it is given, so the order of these calls
    // matters.
    EXPECT_FALSE(Schedule::IsDue(kMorning));
    EXPECT_FALSE(Schedule::IsDue(kMorning + 30min - 1s));
    EXPECT_TRUE(Schedule::IsDue(kMorning + 30min));

    Schedule::MarkShown();
    // Once shown, the gift waits 24 hours, still counted from that first question and not from the
    // time passed here.
    EXPECT_EQ(Schedule::DueTime(kMorning + 30min), kMorning + 24h);
    Schedule::Claim(kMorning + 1h);
    EXPECT_FALSE(Schedule::IsDue(kMorning + 25h - 1s));
    EXPECT_TRUE(Schedule::IsDue(kMorning + 25h));
}

TEST_F(DailyGiftScheduleTest, TheWeekStartsAgainAfterItsLastDayAndAfterDamage) {
    // A stored 0 or 8 lies outside 1 to 7 and counts as 1.
    for (const auto& [stored, offered, following] : {std::tuple{6, 6, 7}, {7, 7, 1}, {0, 1, 2}, {8, 1, 2}}) {
        App().preferences.SetInt("next_daily_gift_idx", stored);
        EXPECT_EQ(Schedule::NextGiftUnitIdx(), offered);
        Schedule::Claim(kMorning);
        EXPECT_EQ(Schedule::NextGiftUnitIdx(), following);
    }
    App().preferences.SetString("last_daily_gift_dt", "yesterday");
    // Damaged text starts the short first wait again, even after the claims above.
    EXPECT_EQ(Schedule::DueTime(kMorning + 5h), kMorning + 5h + 30min);
}

}  // namespace
}  // namespace quorvex::test
