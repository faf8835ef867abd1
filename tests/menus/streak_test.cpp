/*
 * Checks the streak ladder, the fall after a loss, the prizes and the panel that shows them. The
 * current point lives in the player record; the controller's static calls read and change it, with
 * the ladder and a remotely set fallback table as their data. That table is kept from its first
 * reading until a restart, so a test has to set it before its first loss. Prizes are granted and
 * shown in two separate calls.
 */
#include "core/config/constants.h"
#include "core/player/player_data.h"
#include "level_ui/hud/hud.h"
#include "menus/streak/streak_system_controller.h"
#include "support/app_test.h"

namespace quorvex::menus {
namespace {

using Streak = StreakSystemController;
using Reward = StreakPoint::FirstTimeRewardType;

class StreakTest : public test::AppTest {
protected:
    static auto& Record() { return core::PlayerData::EncryptedDataContainerInstance(); }

    static int AfterLossOn(int point) {
        Record().SetCurrentStreakPointIdx(point);
        const StreakStep step = Streak::LowerStreakPoint();
        // The returned step and the record must agree, so the callers need to check just one of
        // them.
        EXPECT_EQ(step.to, Record().CurrentStreakPointIdx());
        return step.to;
    }

    static void SetFallbackTable(std::string json) {
        // Starts from the current values and changes one of them, so the other remote settings
        // keep theirs.
        auto values = core::Constants::RCValues();
        values.STREAK_LOSE_FALLBACK_LEVEL = std::move(json);
        core::Constants::SetRCValues(values);
    }
};

TEST_F(StreakTest, TheLadderOnlyGetsBetterAndAnnouncesEachGainWithAReward) {
    const StreakPointsSO& ladder = Streak::StreakPointsSO();
    ASSERT_EQ(ladder.Top(), 100);
    for (int number = 1; number <= ladder.Top(); ++number) {
        SCOPED_TRACE(number);
        // Number serves as the index as well, with an entry 0 below the first point to compare it
        // with.
        const StreakPoint &point = ladder.StreakPoints()[number], &below = ladder.StreakPoints()[number - 1];
        const bool rewarded = point.firstTimeRewardType != Reward::None;
        EXPECT_GE(point.moneyMultiplier, below.moneyMultiplier);
        EXPECT_GE(point.avatarColor, below.avatarColor);
        EXPECT_EQ(rewarded, !point.firstTimeRewardDescriptionText.empty());
        EXPECT_TRUE(rewarded || !(ladder.IsItNewMoneyMultiplier(point) || ladder.IsItNewAvatarColor(point)));
    }
    // Without these two checks, a ladder without gains or a test for gains that never answers true
    // would pass the loop.
    EXPECT_TRUE(ladder.IsItNewMoneyMultiplier(ladder.StreakPoints()[10]));
    EXPECT_TRUE(ladder.IsItNewAvatarColor(ladder.StreakPoints()[10]));
}

TEST(StreakLadder, IsRefusedWhenItIsEmptyMisnumberedOrMisspelt) {
    // A ladder with nothing but point 0 counts as empty, the second one skips 1, and the third
    // names an unknown colour.
    for (const char* json : {R"([{"streakPoint":0}])", R"([{"streakPoint":0},{"streakPoint":2}])",
                             R"([{"streakPoint":0},{"streakPoint":1,"avatarColor":"Pink"}])"}) {
        EXPECT_THROW(StreakPointsSO::Parse(json), std::runtime_error) << json;
    }
}

TEST_F(StreakTest, ALossFallsToTheFootOfItsBandAndAStrayNumberCountsAsTheNearestPoint) {
    // Point 11 falls to 10, but 10 itself belongs to the band below and falls to 1. 500 counts as
    // 100 and so falls to 90.
    for (const auto& [from, to] : {std::pair{10, 1}, {11, 10}, {100, 90}, {500, 90}, {-3, 1}}) {
        EXPECT_EQ(AfterLossOn(from), to) << from;
    }
    EXPECT_EQ(Streak::GetStreakPointByIndex(0), nullptr);
    EXPECT_EQ(Streak::GetStreakPointByIndex(101), nullptr);
}

TEST_F(StreakTest, TheRemoteTableIsReadOnceAndInItsOwnOrder) {
    SetFallbackTable(R"({"30":7,"10":2,"40":999})");
    // The entries are tried as written, not sorted: for 5 the key 30 comes first and gives 7,
    // though 10 would fit more closely. For 35 the key 40 applies, and its 999 is cut to the top,
    // 100.
    EXPECT_EQ(AfterLossOn(5), 7);
    EXPECT_EQ(AfterLossOn(35), 100);
    SetFallbackTable("ten");
    // The new text is ignored, because the table was already read. After the restart it is read,
    // makes no sense, and the built-in bands apply: 25 falls to 20.
    EXPECT_EQ(AfterLossOn(5), 7);

    Restart();
    SetFallbackTable("ten");
    EXPECT_EQ(AfterLossOn(25), 20);
}

TEST_F(StreakTest, TheHighestPointOnlyGrows) {
    NewNode().Add<Streak>({});
    AfterLossOn(7);
    Record().SetCurrentStreakPointIdx(3);
    // The loss on 7 and the later 3 both lie below the highest point reached, which stays.
    EXPECT_EQ(Streak::MaximumStreakPointFirstTimeRewardGivenBefore(), 7);
}

TEST_F(StreakTest, APrizeIsInTheRecordWhenGrantedAndOnlyShownLater) {
    const auto gems = Record().Gem.Amount();
    // A reference, so that the last comparison sees the count of that moment.
    const auto& hints = core::PlayerData::OwnedBoosters().at(core::Booster::BoosterType::Hint).ownedCount;
    const int hintsBefore = hints;
    // An ad's second grant, then a prize without one.
    for (const Reward type : {Reward::Gem, Reward::Hint, Reward::UnlimitedLife, Reward::Avatar}) {
        const StreakPoint point{.firstTimeRewardType = type, .rewardAmount = 50};
        point.GrantPrizes();
        point.GrantPrizes();
        point.GrantPrizes();
    }
    EXPECT_EQ(Record().Gem.Amount(), gems + 150);
    EXPECT_EQ(Record().Gem.FakeAmount(), gems);
    StreakPoint{.firstTimeRewardType = Reward::Gem, .rewardAmount = 50}.ShowPrizes(3);
    // Granting three times put 150 in the record and left the display alone; showing three prizes
    // makes up the difference.
    EXPECT_EQ(Record().Gem.FakeAmount(), gems + 150);
    // A hint prize gives one hint per grant, whatever the reward amount says. Unlimited life takes
    // the amount as minutes, so 3 x 50 = 150: it still runs at 149 and is over at 150.
    EXPECT_EQ(hints, hintsBefore + 3);
    App().clock.ShiftCalendar(149min);
    EXPECT_TRUE(level_ui::Hud::UnlimitedLife());
    App().clock.ShiftCalendar(1min);
    EXPECT_FALSE(level_ui::Hud::UnlimitedLife());
}

TEST_F(StreakTest, AnIncreaseBringsAHiddenPanelBack) {
    Node& panel = NewNode().At(anchor::kCenter, {0, 100});
    auto& button = NewNode().Add<Button>();
    // The third node marks where the panel goes when it is hidden, at 700; its own place is at
    // 100.
    NewNode().Add<Streak>({button, panel, NewNode().At(anchor::kCenter, {0, 700})});
    RunFrames();

    button.Press();
    // The button is off from the press until the panel is back, so it cannot be pressed again in
    // between.
    EXPECT_FALSE(button.Interactable());
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(panel.position.y, 700);

    Streak::IncreaseStreakPointTest();
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(panel.position.y, 100);
    EXPECT_TRUE(button.Interactable());
}

}  // namespace
}  // namespace quorvex::menus
