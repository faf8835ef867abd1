/*
 * Follows the daily gift over several days by shutting the game, moving the host's clock and
 * starting again. Each return reports whether the gift window opened, and the totals at the end
 * show that each day paid once.
 */
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

class DailyGift : public Scenario {
protected:
    /// Says whether the gift was offered.
    bool ComeBackAfter(std::chrono::minutes away) {
        Quit();
        *options.host.now += away;
        Start();
        WaitFor("the menu", [&] { return Shows("playButton"); });
        Wait(3);
        return Shows("DailyGiftController/closeButton");
    }

    static std::string Day(int day) { return fmt::format("DailyGiftUnit_{}/giftButton", day); }
};

TEST_F(DailyGift, EachDayPaysOnceAndAGiftLeftLyingIsOfferedAgain) {
    StartToMenu();
    const int money = State()["money"], gems = State()["gems"];
    ASSERT_TRUE(ComeBackAfter(31min));
    EXPECT_FALSE(Game().CanTap(Day(2)));
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    Tap(Day(1));
    EXPECT_FALSE(Game().CanTap(Day(1)));
    WaitForTappable("playButton", 3);

    // 23 hours after day 1 was taken are too few, and one more makes the 24 that bring day 2.
    EXPECT_FALSE(ComeBackAfter(23h));
    ASSERT_TRUE(ComeBackAfter(1h));
    Game().Back();
    WaitForTappable("playButton", 3);

    ASSERT_TRUE(ComeBackAfter(1min));
    EXPECT_FALSE(Game().CanTap(Day(1)));
    Tap(Day(2));
    EXPECT_FALSE(ComeBackAfter(1min));
    EXPECT_EQ(State()["money"], money + 500);
    EXPECT_EQ(State()["gems"], gems + 50);
}

}  // namespace
}  // namespace quorvex::test
