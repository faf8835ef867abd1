/*
 * Spins the wheels and checks where they stop, what the player wins or loses, and what an
 * opponent's panel shows. The fixture subscribes to the player's result event and gathers each
 * slot in results, which WaitForResult watches to time a spin. Tests either go through the
 * player's Spin or drive the bus and the panel directly, then compare the reported slot with the
 * one under the pins.
 */
#include "core/player/player_data.h"
#include "gameplay/wheel/slotwheel_controller.h"
#include "level_ui/cards/bot_display_panel.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using gameplay::MainLevelController;
using gameplay::SlotWheel;
using gameplay::SlotWheelUnit;

class WheelScenario : public LevelScenario {
protected:
    void SetUp() override {
        StartInLevel();
        // Subscribed only once the level runs, because Controller() is passed along with the
        // handler.
        MainLevelController::MainLevelEvents().PlayerSlotWheelDisplayResultEvent.Subscribe(
            Controller(), [this](const SlotWheelUnit& slot) { results.push_back(slot); });
    }

    Node& Find(std::string_view name) { return *Controller().GetNode().Parent()->Find(name); }
    int SlotUnderPins(std::string_view wheel) {
        return Find(wheel).GetInChildren<SlotWheel>()->SlotUnderPins().wheelIdx;
    }
    /// Gives the frames that it took.
    std::int64_t WaitForResult() {
        const std::int64_t start = App().clock.Frame();
        // The count is taken when the wait begins, so earlier results don't end it; call this
        // after starting the spin and before its result arrives.
        WaitFor("the wheel's result", [this, before = results.size()] { return results.size() > before; });
        return App().clock.Frame() - start;
    }
    void NewRound() { MainLevelController::MainLevelEvents().NextRoundEvent.Raise(Level().Player()); }

    std::vector<SlotWheelUnit> results;
};

TEST_F(WheelScenario, StopsOnThePickedSlotAndCanBeHurried) {
    Spin(Slot::_7500_Dollars);
    const std::int64_t unhurried = WaitForResult();
    EXPECT_EQ(results.back().m_money, 7500);
    EXPECT_EQ(SlotUnderPins("slotWheel"), 3);

    WaitForStep(Step::ChooseConsonant);
    NewRound();
    // The forced slot is expected to win over the BANKRUPT passed to Spin.
    Controller().Bus().ForceSpinResult = Slot::_1500_Dollars;
    Spin(Slot::BANKRUPT);
    Tap("tapToSkipButton");
    // If the first spin took 300 frames, the hurried one must take fewer than 100.
    EXPECT_LT(WaitForResult(), unhurried / 3);
    EXPECT_EQ(results.back().wheelIdx, 1);
    EXPECT_EQ(SlotUnderPins("slotWheel"), 1);
}

TEST_F(WheelScenario, ALuckySpinIgnoresForcingAndLeavesOpponentsTheOrdinarySlots) {
    gameplay::MainLevelBus& bus = Controller().Bus();
    bus.LuckySpinBoosterUsed = true;
    Spin(Slot::BANKRUPT);
    WaitForResult();
    // Neither BANKRUPT nor a small sum may come up while the lucky spin is active.
    EXPECT_GE(results.back().m_money, 3000);
    EXPECT_EQ(SlotUnderPins("luckySlotWheel"), results.back().wheelIdx);

    bus.ForceSpinResult = Slot::SKIP_TURN;
    // The booster flag is still set, yet an opponent's draw follows the forced slot.
    const SlotWheelUnit slot = bus.GetRandomSlotWheelUnit();
    ASSERT_EQ(slot.type, Slot::SKIP_TURN);
    bus.Spin(slot, 2, true, false);
    Wait(5);
    EXPECT_EQ(SlotUnderPins("botSpinWheel"), slot.wheelIdx);
    // An opponent's spin must not raise the player's result event.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WheelScenario, BankruptcyTakesTheMoneyUnlessASecondChanceGemsOrAnAdSaveIt) {
    // Enough gems for a single rescue, so the balance is zero after the purchase and the next
    // rescue has to come from the ad.
    core::PlayerData::EncryptedDataContainerInstance().Gem.SetAmount(core::Constants::BANKRUPT_SAVE_GEM_COST());
    Level().Player().SetMoney(900);
    // Presses the given buttons in order. An empty list means no popup is expected, as with the
    // second chance, and skips the long wait.
    const auto goBankrupt = [this](std::initializer_list<std::string_view> wayOut) {
        Spin(Slot::BANKRUPT);
        // Longer than any clock of a turn.
        if (!std::empty(wayOut)) Wait(70);
        for (const std::string_view button : wayOut) Tap(button);
    };
    // Saved means the same player may spin again with the 900 untouched and the menu and banner
    // within reach.
    const auto expectSaved = [this] {
        WaitForTappable("spinButton", 10);
        EXPECT_FALSE(Logged("NextPlayerEvent"));
        EXPECT_EQ(TextOf("scoreText"), "900");
        EXPECT_TRUE(Game().CanTap("burgerMenuButton"));
        EXPECT_TRUE(Game().CanTap("bannerButton"));
    };

    Tap("secondChButton");
    goBankrupt({});
    expectSaved();
    goBankrupt({"BankruptSkipturnPopup/buyButton"});
    expectSaved();
    EXPECT_EQ(State()["gems"], 0);
    goBankrupt({"BankruptSkipturnPopup/watchAdButton", "SandboxRewardedAd/confirmButton"});
    expectSaved();

    goBankrupt({"BankruptSkipturnPopup/closeButton"});
    // Declining every rescue passes the turn to seat 1 and empties the player's money.
    EXPECT_EQ(Level().CurrentSeat(), 1);
    EXPECT_EQ(Level().Player().CurrentMoney(), 0);
}

TEST_F(WheelScenario, AnOpponentsCardsFormAnEvenRowAndDescribeTheMove) {
    auto& cards = *Find("BotDisplayPanel").Get<level_ui::BotDisplayPanel>();
    gameplay::CheckResult result{.letter = Letter::R};
    cards.EnableBotSpinWheel();
    cards.ShowBotSlotWheelResult(Controller().Bus().GetRandomSlotWheelUnit());
    // Zero, one and several matches each need their own wording; only the number of sockets
    // matters, so they stay default-constructed.
    for (const auto& [cells, text] : {std::pair{0u, "No R in this one!"}, std::pair{1u, "Letter R? There is 1!"},
                                      std::pair{3u, "Letter R? There are 3!"}}) {
        result.boardMatchedSockets.resize(cells);
        cards.ShowBotLetterCheckResults(result);
        Wait(0.5);
        EXPECT_EQ(TextOf("botActionDescriptionText"), text);
    }
    EXPECT_EQ(Find("botSpinWheelResultPanel").position.x, -250);
    EXPECT_EQ(Find("botSpinWheel").position.x, -500);

    // Calls the panel's handler directly instead of raising the event for the whole level.
    cards.NextRoundEvent();
    EXPECT_FALSE(Find("botSpinWheel").IsActive());
}

}  // namespace
}  // namespace quorvex::test
