/*
 * Opens the menu's and the level's popups, answers them by tap, back key or repeated press, and
 * checks what they report, cost and grant. A popup raised with a callback from Listen adds its
 * answer to the fixture's list, so tests compare the whole list in order, which also shows answers
 * given twice or not at all. Tests start from the menu with the ads ready and a known number of
 * gems. Waits let popups fade, since the popup page still counts as open and blocks touches while
 * the last one does.
 */
#include "core/localization/localization_manager.h"
#include "core/player/player_record.h"
#include "level_ui/hud/hud.h"
#include "menus/popups/pop_up_group.h"
#include "scenarios/level_scenario.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::test {
namespace {

using core::Booster;
using menus::PopUpGroup;
using menus::PopUpRespond;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PopUpRespond;

// Returns the booster stored under the Hint type by reference, so a count read after a purchase is
// the current one.
Booster& Hammer() {
    return core::PlayerData::OwnedBoosters().at(Booster::BoosterType::Hint);
}

class PopupScenario : public LevelScenario {
protected:
    struct Kind {
        std::string name;
        std::function<void()> show;
    };

    // Gems are set last, on the running game, so that nothing in the start can change the amount a
    // test counts from. The ads must be ready because several popups offer one.
    void StartWithGems(int gems) {
        PrepareLevelsPlayed();
        StartToMenu();
        WaitFor("the ads", [] { return services::MyAdManager::Instance()->IsAdsInitialized(); });
        Wait(1);
        core::PlayerRecord().Gem.SetAmount(gems);
    }

    // The callback writes into the fixture, so a popup may answer long after the call that raised
    // it.
    menus::PopUpCloseAction Listen() {
        return [this](PopUpRespond answer) { answers.push_back(answer); };
    }
    void ShowBankrupt() { PopUpGroup::ShowBankruptSkipturnPopup().Raise(true, Listen()); }
    void ShowBooster(Booster& booster) { PopUpGroup::ShowBoosterPopUp().Raise(booster, Vec2{0}, Listen()); }

    // The order is part of the contract: the answers expected by the test that walks the list
    // follow it. An entry raised without Listen adds no answer.
    std::vector<Kind> EveryKind() {
        return {
            {"BankruptSkipturnPopup", [this] { ShowBankrupt(); }},
            {"BankruptSkipturnPopup", [] { PopUpGroup::ShowBankruptSkipturnPopup().Raise(false, {}); }},
            {"BoosterShopPopUp",
             [this] { ShowBooster(core::PlayerData::OwnedBoosters().at(Booster::BoosterType::Time)); }},
            {"BonusLevelOfferPopup", [this] { PopUpGroup::ShowBonusLevelPopup().Raise(Listen()); }},
            {"BonusLevelRetryPopup", [this] { PopUpGroup::BonusLevelRetryPopup().Raise(Listen()); }},
            {"NoStreakDecreaseOfferPopup",
             [this] { PopUpGroup::ShowNoStreakDecreaseOfferPopup().Raise(24, 128500, Listen()); }},
            {"NotEnoughToBuyVowelPopup",
             [this] {
                 // The text is looked up when the entry is shown, not when the list is built, so
                 // it is in the language set at that moment.
                 PopUpGroup::ShowNotEnoughToBuyVowelPopup().Raise(
                     core::LocalizationManager::Text(core::LocalizationContents::BUY_VOWEL_POP_DESC, 2500), 130,
                     Listen());
             }},
            {"NotEnoughLifePopup", [] { PopUpGroup::ShowNotEnoughLifePopup().Raise(true); }},
            {"NotEnoughGemPopup", [] { PopUpGroup::ShowNotEnoughGemPopup().Raise(); }},
            {"BackFromShopPopup", [] { PopUpGroup::ShowBackFromShopPopup().Raise(); }},
            {"LeagueTutorialPopup", [] { PopUpGroup::ShowLeagueTutorialPopup().Raise(); }},
            {"QuitGamePopup", [] { PopUpGroup::ShowQuitGamePopup().Raise(); }},
        };
    }

    /// Goes round the input, as if every touch of a frantic finger had reached the button.
    static void PressTwice(std::string_view popup, std::string_view button) {
        // Found once and pressed twice, so the button must still exist after the first press. Both
        // nodes have to be in the tree, as the results are used without a check.
        Button& target = *App().scenes.Tree().Find(popup)->Find(button)->Get<Button>();
        target.onClick.Raise();
        target.onClick.Raise();
    }

    // A point near the left edge, outside the popup's panel, which closes the top popup.
    void TapBackground() { Game().Tap(Vec2{8, 940}); }

    std::vector<PopUpRespond> answers;
};

TEST_F(PopupScenario, EveryPopupFitsBothLanguagesAndDeclinesOnTheBackKey) {
    StartWithGems(1000);
    for (const auto language : core::kLanguages) {
        core::LocalizationManager::SetCurrentLanguage(language);
        for (const Kind& kind : EveryKind()) {
            SCOPED_TRACE(kind.name);
            kind.show();
            Wait(2);
            EXPECT_EQ(State()["popups"], nlohmann::ordered_json::array({kind.name}));
            EXPECT_THAT(Overflowing(), IsEmpty());
            Game().Back();
            Wait(0.5);
            EXPECT_FALSE(PopUpGroup::PopUpPageON());
        }
        // The bonus level's offer tells the back key from a refusal, which leads on to the next level.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(No, Null, None, No, No, No));
    }
    // Declining every popup in both languages has cost nothing.
    EXPECT_EQ(State()["gems"], 1000);
}

TEST_F(PopupScenario, EachTapClosesTheTopPopupAndTheLastOneFadesOutOverTheScreen) {
    StartWithGems(0);
    std::vector<bool> popped;
    // The listener is declared after the vector its callback fills, so it is destroyed before it.
    Object listener;
    PopUpGroup::PopupPopped().Subscribe(listener, [&](bool up) { popped.push_back(up); });

    ShowBankrupt();
    PopUpGroup::ShowQuitGamePopup().Raise();
    // Asking for the same popup again does not stack a second one: a single tap below leaves only
    // the bankrupt popup.
    PopUpGroup::ShowQuitGamePopup().Raise();
    Wait(0.5);
    EXPECT_FALSE(Game().CanTap("BankruptSkipturnPopup/closeButton"));
    TapBackground();
    EXPECT_THAT(PopUpGroup::OpenPopups(), ElementsAre("BankruptSkipturnPopup"));
    TapBackground();
    EXPECT_THAT(PopUpGroup::OpenPopups(), IsEmpty());
    EXPECT_TRUE(PopUpGroup::PopUpPageON()) << "while it fades";
    EXPECT_FALSE(Game().CanTap("playButton"));
    // Raised while the last popup is still fading. The old fade must not switch off the page under
    // the new popup.
    ShowBankrupt();
    Wait(1);
    EXPECT_TRUE(PopUpGroup::PopUpPageON());
    EXPECT_FALSE(Game().CanTap("playButton"));
    Tap("BankruptSkipturnPopup/closeButton");
    Wait(0.5);
    EXPECT_TRUE(Game().CanTap("playButton"));
    EXPECT_THAT(answers, ElementsAre(No, No));
    // Three openings but one closing: the fade that was cut short reports no false.
    EXPECT_THAT(popped, ElementsAre(true, true, true, false));
}

TEST_F(PopupScenario, GemsArePaidOnceAndOnlyWhenThereAreEnough) {
    // One gem short of the price of a life. With 50 the same button leaves 0 gems and gives 1
    // life.
    StartWithGems(49);
    core::PlayerRecord().Life.SetAmount(0);
    PopUpGroup::ShowNotEnoughLifePopup().Raise(false);
    Wait(0.5);
    EXPECT_FALSE(Shows("NotEnoughLifePopup/descriptionText"));
    Tap("NotEnoughLifePopup/buyButton");
    EXPECT_EQ(TextOf("CommonWarningPopup/panel/description"), "Not enough gems");
    Wait(1.2);
    EXPECT_FALSE(Shows("CommonWarningPopup/panel/description"));
    core::PlayerRecord().Gem.SetAmount(50);
    Tap("NotEnoughLifePopup/buyButton");
    EXPECT_EQ(State()["gems"], 0);
    EXPECT_EQ(State()["lives"], 1);

    core::PlayerRecord().Gem.SetAmount(1000);
    const int owned = Hammer().ownedCount;
    ShowBooster(Hammer());
    // After the first press has bought, the second press and both presses on the close button must
    // do nothing: one price is paid, three boosters are added and a single Yes is reported.
    PressTwice("BoosterShopPopUp", "buy3xButton");
    PressTwice("BoosterShopPopUp", "closeButton");
    Wait(3);
    EXPECT_EQ(State()["gems"], 1000 - Hammer().gemCost3x);
    EXPECT_EQ(Hammer().ownedCount, owned + 3);
    EXPECT_THAT(answers, ElementsAre(Yes));
}

TEST_F(PopupScenario, AnAdHoldsItsPopupAndGrantsOnlyWhenWatched) {
    StartWithGems(100);
    ShowBankrupt();
    Wait(0.5);
    // The first press opens the ad, and from then on the popup is held: buying or closing it must
    // neither answer nor spend gems until the ad is over.
    for (const auto* button : {"watchAdButton", "buyButton", "closeButton"})
        PressTwice("BankruptSkipturnPopup", button);
    EXPECT_THAT(answers, IsEmpty());
    Tap("SandboxRewardedAd/confirmButton");
    Wait(2);
    EXPECT_THAT(answers, ElementsAre(Yes));
    EXPECT_EQ(State()["gems"], 100);

    // Closing the ad early grants nothing and watching it grants 10 gems, so 100 becomes 110 over
    // both rounds. The popup goes away either way.
    for (const auto* adButton : {"SandboxRewardedAd/closeButton", "SandboxRewardedAd/confirmButton"}) {
        PopUpGroup::ShowBackFromShopPopup().Raise();
        Tap("BackFromShopPopup/yesButton");
        Tap(adButton);
        Wait(3);
        EXPECT_FALSE(PopUpGroup::PopUpPageON());
    }
    EXPECT_EQ(State()["gems"], 110);
}

TEST_F(PopupScenario, TheBonusOfferTakesMoneyOrAnAdAndCanStillBeDeclinedAfterOneFails) {
    StartWithGems(0);
    const auto haveMoney = [](int amount) {
        core::PlayerRecord().Money.SetAmount(amount);
        core::PlayerRecord().Money.EqualizeFakeToReal();
    };
    // One short of the price, so the play button leads to an ad instead. When the ad is closed
    // early the button can no longer be tapped, but the refusal still works and answers No.
    haveMoney(499);
    PopUpGroup::ShowBonusLevelPopup().Raise(Listen());
    Tap("BonusLevelOfferPopup/playButton");
    Tap("SandboxRewardedAd/closeButton");
    Wait(2);
    EXPECT_FALSE(Game().CanTap("BonusLevelOfferPopup/playButton"));
    Tap("BonusLevelOfferPopup/noThanksButton");

    // Exactly the price: the same button now takes the money, answers Yes at once and leaves 0.
    haveMoney(500);
    PopUpGroup::ShowBonusLevelPopup().Raise(Listen());
    Tap("BonusLevelOfferPopup/playButton");
    EXPECT_THAT(answers, ElementsAre(No, Yes));
    EXPECT_EQ(State()["money"], 0);
}

TEST_F(PopupScenario, TheShopIsATabInTheMenuAndLiesOverTheOfferInALevel) {
    StartWithGems(0);
    PopUpGroup::ShowNotEnoughLifePopup().Raise(false);
    Wait(1);
    // In the menu the gem button closes the popup and turns to the Shop's tab, so no popup is left
    // open.
    Tap("gemIndicatorButton");
    WaitForTappable("specialOfferButton");
    EXPECT_THAT(PopUpGroup::OpenPopups(), IsEmpty());
    Wait(1);
    Game().Back();
    Tap("BackFromShopPopup/noButton");

    StartLevel();
    ShowBooster(Hammer());
    Wait(1);
    // With 0 gems the purchase opens the shop on top of the offer instead. The offer stays open
    // under it and gives its answer, Null, only when it is closed itself.
    Tap("BoosterShopPopUp/buy1xButton");
    // Long enough for the turn to run out if its clock did not stop under the popups.
    Wait(20);
    EXPECT_THAT(PopUpGroup::OpenPopups(), ElementsAre("BoosterShopPopUp", "InGameShopPopup"));
    Tap("backButton");
    Tap("BoosterShopPopUp/closeButton");
    Wait(0.5);
    EXPECT_THAT(answers, ElementsAre(Null));
    EXPECT_TRUE(Game().CanTap("spinButton")) << "the turn's clock stood still";
    EXPECT_TRUE(Game().CanTap("burgerMenuButton"));
}

TEST_F(PopupScenario, APermanentMessageWaitsForATouchAndLeavesThePopupUnderIt) {
    StartWithGems(0);
    ShowBankrupt();
    PopUpGroup::ShowCommonPermanentMessage().Raise("Hello");
    Wait(5);
    EXPECT_EQ(TextOf("messagePanel/message"), "Hello");
    // The back key removes the message alone. The popup beneath stays open and has not answered.
    Game().Back();
    Wait(0.5);
    EXPECT_FALSE(Shows("messagePanel/message"));
    EXPECT_TRUE(PopUpGroup::PopUpPageON());
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(PopupScenario, QuittingALevelAsksAboutWhatIsAtStake) {
    struct Case {
        int streak;
        bool unlimitedLife;
        std::vector<std::string> questions;
        int livesLeft;
    };
    // A run starts with 3 lives. Quitting costs one unless lives are unlimited, and is then not
    // asked about. A streak of 5 is asked about and a streak of 1 is not, so the last case leaves
    // the level without a question.
    const Case cases[] = {
        {1, false, {"quitButtonLife"}, 2},
        {5, false, {"quitButtonLife", "quitButtonStreak"}, 2},
        {5, true, {"quitButtonStreak"}, 3},
        {1, true, {}, 3},
    };
    for (const Case& quit : cases) {
        StartWithGems(0);
        core::PlayerRecord().Life.SetAmount(3);
        core::PlayerRecord().SetCurrentStreakPointIdx(quit.streak);
        if (quit.unlimitedLife) level_ui::Hud::GiveUnlimitedLife(30);
        StartLevel();
        Game().Back();
        for (const std::string& button : quit.questions) {
            WaitForTappable("QuitLevelPopup/" + button);
            EXPECT_THAT(Overflowing(), IsEmpty());
            // The second press must not answer the question that follows or take another life.
            PressTwice("QuitLevelPopup", button);
        }
        WaitForTappable("settingsButton");
        EXPECT_EQ(State()["gameState"], "MainMenu");
        EXPECT_EQ(State()["lives"], quit.livesLeft);
        EXPECT_FALSE(PopUpGroup::PopUpPageON());
        // Ends the game so that the next case prepares and starts a new one.
        Quit();
    }
}

}  // namespace
}  // namespace quorvex::test
