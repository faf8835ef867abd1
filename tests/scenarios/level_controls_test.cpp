/*
 * Plays the bottom area of a level: its action buttons, its letter keys and the messages around
 * them. The fixture starts a level in its constructor, so a test body begins in play. Tests then
 * press buttons by touch or by raising a click, and read the result from the bus step, the level's
 * data and the texts on screen.
 */
#include "core/localization/localization_manager.h"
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
    // Raising onClick directly puts the four presses back to back, with no wait in which the first
    // could switch the others off.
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

TEST_F(BottomArea, APaidVowelStaysOwedUntilItIsNamed) {
    ForceOpponents(gameplay::BotDecision::Pass);
    core::PlayerData::EncryptedDataContainerInstance().Gem.SetAmount(30);
    Tap("buyVowelButton");
    // The first popup is declined, which must leave nothing paid, so the next tap on the vowel
    // button has to bring it up again.
    Tap("NotEnoughToBuyVowelPopup/closeButton");
    Tap("buyVowelButton");
    Tap("NotEnoughToBuyVowelPopup/buyButton");
    // Once paid, the button must lead straight to ChooseVowel after each way out tried below:
    // back, pass, and waiting until an opponent moves.
    const auto askAgain = [this] {
        WaitForStep(Step::ChooseAction);
        EXPECT_THAT(TextOf("vowelButtonText"), testing::EndsWith(" PAID"));
        Tap("buyVowelButton");
        ASSERT_EQ(Bus().step, Step::ChooseVowel);
    };
    Tap("Key_Back");
    askAgain();
    Tap("Key_Pass");
    askAgain();
    WaitForStep(Step::OpponentMove);
    // The money is set after the payment, so the same 3000 at the end shows that naming the vowel
    // charges nothing more.
    Level().Player().SetMoney(3000);
    askAgain();

    const Letter vowel = Level().HiddenVowelLetters().at(0);
    TapKey(vowel);
    WaitForStep(Step::ChooseAction);
    EXPECT_TRUE(Level().IsRevealed(vowel));
    EXPECT_EQ(Level().Player().CurrentMoney(), 3000);
    EXPECT_THAT(TextOf("vowelButtonText"), testing::EndsWith(" 5000"));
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

TEST_F(BottomArea, UsedUpLettersKeepTheirButtonsOffAndSaySo) {
    using Texts = core::LocalizationManager;
    ForceOpponents(gameplay::BotDecision::Pass);
    // The rows build on each other: the second runs with the consonants still used up, so its
    // message covers both kinds and the vowel button goes off too.
    const struct {
        void (gameplay::MainLevelLocalData::*useUp)();
        std::string message;
        bool vowelOn;
    } steps[] = {
        {&gameplay::MainLevelLocalData::SetAllConsonantsSelected, Texts::Text(core::LocalizationContents::NO_MORE_CONS),
         true},
        {&gameplay::MainLevelLocalData::SetAllVowelsSelected, "No more consonants or vowels.", false},
    };
    for (const auto& [useUp, message, vowelOn] : steps) {
        (Level().*useUp)();
        PassTurn();
        WaitForStep(Step::ChooseAction);
        Wait(1);
        EXPECT_EQ(TextOf("displayTopMessageText"), message);
        EXPECT_FALSE(Game().CanTap("spinButton")) << message;
        EXPECT_FALSE(Game().CanTap("luckySpinButton")) << message;
        EXPECT_EQ(Game().CanTap("buyVowelButton"), vowelOn) << message;
        EXPECT_TRUE(Game().CanTap("guessButton")) << message;
    }
}

}  // namespace
}  // namespace quorvex::test
