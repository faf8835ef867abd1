#include "core/player/player_data.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using BoosterType = core::Booster::BoosterType;

class BottomArea : public LevelScenario {
protected:
    BottomArea() { StartInLevel(); }

    gameplay::MainLevelBus& Bus() { return Controller().Bus(); }
    Button& ButtonNamed(std::string_view name) { return *Controller().GetNode().Parent()->Find(name)->Get<Button>(); }
};

TEST_F(BottomArea, OfTwoPressesInOneFrameOnlyTheFirstCounts) {
    WaitForTappable("guessButton");
    for (const auto* name : {"guessButton", "spinButton", "buyVowelButton", "hammerButton"}) {
        ButtonNamed(name).onClick.Raise();
    }
    EXPECT_EQ(Bus().step, Step::TypeGuess);
    EXPECT_EQ(core::PlayerData::OwnedBoosters().at(BoosterType::Hint).ownedCount, 1);

    WaitForTappable("Key_Pass");
    ButtonNamed("Key_Pass").onClick.Raise();
    ButtonNamed("Key_Pass").onClick.Raise();
    EXPECT_EQ(Level().CurrentSeat(), 1);
}

TEST_F(BottomArea, BackingOutOfAVowelCostsNothingAndBringsTheButtonsBack) {
    Level().Player().SetMoney(2500);
    Tap("buyVowelButton");
    Tap("Key_Back");
    WaitForTappable("spinButton", 2);
    WaitForTappable("hammerButton", 2);
    EXPECT_EQ(Level().Player().CurrentMoney(), 2500);
}

TEST_F(BottomArea, TheVowelOfferWaitsForItsAnswerAndAPaidVowelCannotBeBackedOutOf) {
    core::PlayerData::EncryptedDataContainerInstance().Gem.SetAmount(30);
    Tap("buyVowelButton");
    Tap("NotEnoughToBuyVowelPopup/closeButton");
    Tap("buyVowelButton");
    Wait(60);
    Tap("NotEnoughToBuyVowelPopup/buyButton");
    WaitForTappable("Key_Pass", 2);
    EXPECT_TRUE(Level().IsPlayersTurn());
    EXPECT_TRUE(Bus().BuyingVowelWithGem);
    EXPECT_FALSE(Shows("Key_Back"));
}

TEST_F(BottomArea, ASecondChanceIsTakenBesideTheKeyboardAndOutlastsAPass) {
    Spin(Slot::_1250_Dollars);
    WaitForTappable("Key_Pass");
    Tap("secondChButton");
    EXPECT_THAT(TextOf("consonantInstructionText"),
                testing::AllOf(testing::HasSubstr("1250"), testing::HasSubstr("\n")));
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    Tap("Key_Pass");
    WaitForTappable("luckySpinButton", 2);
    EXPECT_TRUE(Level().IsPlayersTurn());
}

}  // namespace
}  // namespace quorvex::test
