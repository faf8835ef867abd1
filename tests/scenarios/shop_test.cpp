/*
 * Buys through the sandbox's purchase sheet, both on the menu's Shop page and in the shop that a
 * level raises over itself. OpenShopPage starts the game and goes in by the tab, while the level
 * tests raise ShowInGameShop directly. Buy then takes an offer from tap to confirmation. The
 * checks cover the gems, the offers still shown, and the banner and HUD that the level gets back.
 */
#include "core/ui/top_banner.h"
#include "menus/popups/pop_up_group.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

class Shop : public LevelScenario {
protected:
    void OpenShopPage() {
        StartToMenu();
        Tap("Tab_Shop");
        Wait(2);
    }

    // Needs the offer in view, and waits after confirming because callers read the gems as soon as
    // it returns.
    void Buy(std::string_view button) {
        Tap(button);
        Tap("SandboxPurchase/confirmButton");
        Wait(2);
    }
};

TEST_F(Shop, PurchasesSurviveARestartAndRemovedAdsAreNotOfferedAgain) {
    OpenShopPage();
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    const int gems = State()["gems"];
    Tap("gem500Button");
    Tap("SandboxPurchase/closeButton");
    WaitForTappable("gem500Button", 1);
    // A sheet closed without confirming leaves the balance alone, so the one real purchase below
    // brings the total to 500 more, not 1000.
    EXPECT_EQ(State()["gems"], gems);

    Buy("gem500Button");
    Buy("removeAdsButton");
    EXPECT_FALSE(Shows("removeAdsButton"));

    OpenShopPage();
    EXPECT_EQ(State()["gems"], gems + 500);
    EXPECT_FALSE(Shows("removeAdsButton"));
    Tap("ShopUIController/backButton");
    WaitFor("the home page", [&] { return Shows("playButton"); });
}

TEST_F(Shop, TheStoresSheetWritesAPriceAsTheShopDoes) {
    // Has to be set before OpenShopPage, which starts the game.
    options.locale = "tr";
    OpenShopPage();
    const std::string price = TextOf("gem50Button");
    EXPECT_EQ(price, "USD 0,99");
    Tap("gem50Button");
    WaitForTappable("SandboxPurchase/closeButton");
    // The shop's button carries the same price, so the path limits the search to the sheet. The
    // price may stand inside a longer text.
    EXPECT_TRUE(std::ranges::any_of(Game().Ui(), [&](const drive::UiNode& node) {
        return node.path.starts_with("Persistent/SandboxPurchase/") && node.text.find(price) != std::string::npos;
    }));
}

TEST_F(Shop, InALevelItKeepsTheBannerAwayAndGivesTheLevelBack) {
    StartInLevel();
    // Stops the test here if no banner is on, since its absence under the shop would then prove
    // nothing.
    ASSERT_TRUE(core::TopBanner::IsOn());
    menus::PopUpGroup::ShowInGameShop().Raise();
    Wait(2);
    EXPECT_FALSE(core::TopBanner::IsOn());
    const int gems = State()["gems"];
    Buy("specialOfferButton");
    EXPECT_EQ(State()["gems"], gems + 500);

    Game().Back();
    WaitForTappable("burgerMenuButton", 1);
    EXPECT_TRUE(core::TopBanner::IsOn());
    EXPECT_FALSE(Shows("gemButton"));
}

// At the wheel the level has hidden its burger button, and the shop opened over the offer after BANKRUPT must not
// bring it back.
TEST_F(Shop, InALevelItGivesTheHudBackAsItFoundIt) {
    StartInLevel();
    Spin(Slot::BANKRUPT);
    WaitFor("the offer after BANKRUPT", [&] { return Shows("BankruptSkipturnPopup/closeButton"); });
    // The starting point that the end is compared with: the burger button is hidden before the
    // shop opens.
    ASSERT_FALSE(Shows("burgerMenuButton"));
    menus::PopUpGroup::ShowInGameShop().Raise();
    WaitForTappable("InGameShopPopup/ShopUIController/backButton");
    EXPECT_TRUE(Shows("gemButton"));

    Tap("InGameShopPopup/ShopUIController/backButton");
    Wait(1);
    EXPECT_FALSE(Shows("burgerMenuButton"));
    EXPECT_FALSE(Shows("gemButton"));
}

// The Shop page's own back button leads Home, and the Shop goes on showing its offers as it slides away.
TEST_F(Shop, ItsBackButtonSlidesThePageAway) {
    OpenShopPage();
    Tap("ShopUIController/backButton");
    // Short enough to look at the page while it is still sliding.
    Wait(0.3);
    EXPECT_TRUE(Shows("specialOfferButton"));
    WaitFor("the home page", [&] { return Shows("playButton"); });
    EXPECT_TRUE(Shows("lifeButton"));
}

TEST_F(Shop, AnOfferTappedAsTheShopClosesSellsNothing) {
    StartInLevel();
    const auto openShop = [this] {
        menus::PopUpGroup::ShowInGameShop().Raise();
        WaitForTappable("specialOfferButton");
    };
    // Three moments of the closing, each tried on a freshly opened shop at the place where the
    // offer stood while open.
    for (const double delay : {0.05, 0.1, 0.15}) {
        SCOPED_TRACE(delay);
        openShop();
        const Vec2 offer = Game().Find("specialOfferButton")->target.Center();
        Tap("InGameShopPopup/ShopUIController/backButton");
        Wait(delay);
        Game().Tap(offer);
        Wait(1);
        EXPECT_FALSE(Shows("SandboxPurchase/closeButton"));
        // A failed EXPECT doesn't end the test, so a sheet that did open is closed before the next
        // delay is tried.
        if (Shows("SandboxPurchase/closeButton")) Tap("SandboxPurchase/closeButton");
    }
    // Shows that the same offer does sell in an open shop; without this the loop would also pass
    // with a dead button.
    openShop();
    Tap("specialOfferButton");
    WaitForTappable("SandboxPurchase/closeButton", 1);
}

}  // namespace
}  // namespace quorvex::test
