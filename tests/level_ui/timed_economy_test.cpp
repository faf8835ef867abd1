/*
 * Checks the parts of the economy that depend on the calendar: the life clock, unlimited life and
 * the money multiplier. State is kept as text in the preferences or in the player record, and the
 * tests move time with ShiftCalendar instead of waiting. The fixture's now is nine in the morning,
 * from which the expected times are reckoned.
 */
#include "core/player/player_data.h"
#include "level_ui/hud/life_clock.h"
#include "level_ui/hud/life_indicator.h"
#include "level_ui/hud/money_indicator.h"
#include "support/app_test.h"

namespace quorvex::level_ui {
namespace {

using TimedEconomy = test::AppTest;
using Money = MoneyIndicator;

TEST_F(TimedEconomy, ALifeComesBackForEachWholePeriod) {
    const struct {
        std::chrono::seconds since;
        int lives;
        std::chrono::seconds left;
    } cases[] = {{1799s, 0, 1s}, {30min, 1, 30min}, {75min, 2, 15min}, {10h, 20, 30min}, {-2h, 0, 150min}};
    for (const auto& [since, lives, left] : cases) {
        LifeClock clock{now - since, 30min};
        // CatchUp has to come before TimeLeft, because it moves the clock on by the whole periods
        // it counts. 75 minutes give 2 lives and leave 15 of the third period's 30. A start two
        // hours ahead gives none and leaves 120 + 30 = 150 minutes.
        EXPECT_EQ(clock.CatchUp(now), lives) << since.count();
        EXPECT_EQ(clock.TimeLeft(now), left) << since.count();
    }
}

TEST_F(TimedEconomy, TheLifeClockIsStoredAsTextAndAnUnreadableOneStartsAfresh) {
    LifeClock{now - 10min, 30min}.SaveLifeCounter(now);
    // The text holds the start of the period and the seconds left in it: 30 - 10 = 20 minutes, or
    // 1200.
    EXPECT_EQ(App().preferences.GetString("last_time_life_given"), "2026-03-02T08:50:00___1200");
    EXPECT_EQ(LifeClock::LoadLastTimeLifeGiven(now, 30min).periodStart, now - 10min);

    for (const char* stored : {"2026-03-02T08:50:00", "yesterday___0"}) {
        App().preferences.SetString("last_time_life_given", stored);
        EXPECT_EQ(LifeClock::LoadLastTimeLifeGiven(now, 30min).periodStart, now) << stored;
    }
}

TEST_F(TimedEconomy, UnlimitedLifeIsAddedToWhatIsLeft) {
    App().preferences.SetString("unlimited_life_expire", "for ever");
    EXPECT_FALSE(LifeIndicator::CheckUnlimitedLife());
    LifeIndicator::GiveUnlimitedLifeExpireDate(20);
    LifeIndicator::GiveUnlimitedLifeExpireDate(60);
    // The unreadable text counts as no time left, so 20 + 60 minutes run from nine o'clock to
    // 10:20. Three hours later that has passed, and the next 60 minutes run from noon instead.
    EXPECT_EQ(App().preferences.GetString("unlimited_life_expire"), "2026-03-02T10:20:00");

    App().clock.ShiftCalendar(3h);
    LifeIndicator::GiveUnlimitedLifeExpireDate(60);
    EXPECT_EQ(App().preferences.GetString("unlimited_life_expire"), "2026-03-02T13:00:00");
}

TEST_F(TimedEconomy, TheLargerMultiplierCountsAndASecondPurchaseAddsItsMinutes) {
    auto& record = core::PlayerData::EncryptedDataContainerInstance();
    record.SetCurrentStreakPointIdx(20);
    Money::GiveMoneyMultiplierItemExpireDate(1.5f, 10);
    Money::GiveMoneyMultiplierItemExpireDate(1.5f, 10);
    App().clock.ShiftCalendar(19min);
    EXPECT_EQ(Money::CurrentMoneyMultiplier(), 1.5f);

    record.SetCurrentStreakPointIdx(100);
    App().clock.ShiftCalendar(1min);
    EXPECT_EQ(Money::CurrentMoneyMultiplier(), 2);
    // No time passes between the two CheckMoneyItemExist calls. At 20 minutes the item is still
    // there while the streak's 2 beats its 1.5, and it is gone once the streak falls to 1.2 and
    // the multiplier is read again.
    EXPECT_TRUE(Money::CheckMoneyItemExist());

    record.SetCurrentStreakPointIdx(20);
    EXPECT_EQ(Money::CurrentMoneyMultiplier(), 1.2f);
    EXPECT_FALSE(Money::CheckMoneyItemExist());
}

// 12.5 and 37.5 are exact ties and go to the even neighbours 12 and 38. 1.05f lies just below
// 1.05, so cutting off the fraction would give 4.
TEST(MoneyBonus, IsRoundedToEven) {
    EXPECT_EQ(Money::BonusPercent(1.05f), 5);
    EXPECT_EQ(Money::BonusPercent(1.125f), 12);
    EXPECT_EQ(Money::BonusPercent(1.375f), 38);
}

}  // namespace
}  // namespace quorvex::level_ui
