#include "gameplay/wheel/slotwheel_controller.h"
#include "level_ui/cards/bot_display_panel.h"
#include "menus/popups/pop_up_group.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using gameplay::MainLevelController;
using gameplay::SlotWheel;
using gameplay::SlotWheelUnit;
using menus::PopUpRespond;

class WheelScenario : public LevelScenario {
protected:
    void SetUp() override {
        StartInLevel();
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
    Controller().Bus().ForceSpinResult = Slot::_1500_Dollars;
    Spin(Slot::BANKRUPT);
    Tap("tapToSkipButton");
    EXPECT_LT(WaitForResult(), unhurried / 3);
    EXPECT_EQ(results.back().wheelIdx, 1);
    EXPECT_EQ(SlotUnderPins("slotWheel"), 1);
}

TEST_F(WheelScenario, ALuckySpinIgnoresForcingAndLeavesOpponentsTheOrdinarySlots) {
    gameplay::MainLevelBus& bus = Controller().Bus();
    bus.LuckySpinBoosterUsed = true;
    Spin(Slot::BANKRUPT);
    WaitForResult();
    EXPECT_GE(results.back().m_money, 3000);
    EXPECT_EQ(SlotUnderPins("luckySlotWheel"), results.back().wheelIdx);

    bus.ForceSpinResult = Slot::SKIP_TURN;
    const SlotWheelUnit slot = bus.GetRandomSlotWheelUnit();
    ASSERT_EQ(slot.type, Slot::SKIP_TURN);
    bus.Spin(slot, 2, true, false);
    Wait(5);
    EXPECT_EQ(SlotUnderPins("botSpinWheel"), slot.wheelIdx);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WheelScenario, BankruptcyTakesTheMoneyUnlessASecondChanceOrTheOfferSavesIt) {
    std::vector<menus::PopUpCloseAction> offers;
    auto& showOffer = menus::PopUpGroup::ShowBankruptSkipturnPopup();
    showOffer.Clear();
    showOffer.Subscribe(Controller(), [&](bool bankrupt, menus::PopUpCloseAction answer) {
        EXPECT_TRUE(bankrupt);
        offers.push_back(std::move(answer));
    });
    const auto spinAndAnswer = [&](PopUpRespond answer) {
        Spin(Slot::BANKRUPT);
        WaitFor("the offer", [&] { return !offers.empty(); });
        std::exchange(offers, {}).front()(answer);
        Wait(0.1);
    };
    Level().Player().SetMoney(900);

    Controller().Bus().SecondChanceBoosterUsed = true;
    Spin(Slot::BANKRUPT);
    WaitForStep(Step::ChooseAction);
    EXPECT_TRUE(offers.empty());

    spinAndAnswer(PopUpRespond::Yes);
    EXPECT_TRUE(Level().IsPlayersTurn());
    EXPECT_EQ(Level().Player().CurrentMoney(), 900);

    spinAndAnswer(PopUpRespond::Null);
    EXPECT_FALSE(Level().IsPlayersTurn());
    EXPECT_EQ(Level().Player().CurrentMoney(), 0);
}

TEST_F(WheelScenario, AnOpponentsCardsFormAnEvenRowAndDescribeTheMove) {
    auto& cards = *Find("BotDisplayPanel").Get<level_ui::BotDisplayPanel>();
    gameplay::CheckResult result{.letter = Letter::R};
    cards.EnableBotSpinWheel();
    cards.ShowBotSlotWheelResult(Controller().Bus().GetRandomSlotWheelUnit());
    for (const auto& [cells, text] : {std::pair{0u, "No R in this one!"}, std::pair{1u, "Letter R? There is 1!"},
                                      std::pair{3u, "Letter R? There are 3!"}}) {
        result.boardMatchedSockets.resize(cells);
        cards.ShowBotLetterCheckResults(result);
        Wait(0.5);
        EXPECT_EQ(TextOf("botActionDescriptionText"), text);
    }
    EXPECT_EQ(Find("botSpinWheelResultPanel").position.x, -250);
    EXPECT_EQ(Find("botSpinWheel").position.x, -500);

    cards.NextRoundEvent();
    EXPECT_FALSE(Find("botSpinWheel").IsActive());
}

}  // namespace
}  // namespace quorvex::test
