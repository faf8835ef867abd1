/*
 * Drives the main menu with taps, swipes, the back key and direct tab requests, and checks which
 * page, popups and HUD buttons come out of it. The fixture opens the menu before its tests, while
 * the test on plain LevelScenario starts the game itself to go offline first. Steps act on the
 * running game and then wait for slides and popups to settle, so a check placed right after a tap
 * sees the middle of a slide. Lives, the held level and the game state are reached through static
 * accessors, so a step inherits what the steps before it left.
 */
#include "core/config/constants.h"
#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "core/player/player_record.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "level_ui/hud/hud.h"
#include "menus/home/main_page.h"
#include "menus/pages/tab_group.h"
#include "menus/popups/pop_up_group.h"
#include "online/league/my_nakama_manager.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using flow::GameManager;
using flow::GameStates;
using menus::MainPage;
using Page = menus::TabPage::Type;

class MenuPagesTest : public LevelScenario {
protected:
    void SetUp() override {
        StartToMenu();
        Wait(1);
    }

    static Page CurrentPage() { return menus::MainMenuPages::CurrentSnappablePage().PageType(); }

    // A level drag, then a second for the slide to finish. From Home, 250 to 280 is too short to
    // turn the page, while 100 to 400 brings the Shop.
    void Swipe(float fromX, float toX) {
        Game().Drag({fromX, 540}, {toX, 540});
        Wait(1);
    }

    // Both parameters are set before the load is asked for, because the load takes its level from
    // them. An id that no level has ends up in the log, joined straight to the message, as in
    // "Wrong testLevelAttributesIDnowhere".
    void HoldLevel(std::string id) {
        GameManager::TestParameters().TestMode = true;
        GameManager::TestParameters().testLevelAttributesID = std::move(id);
        MainPage::LoadLastUnlockedMainLevel();
    }
};

TEST_F(MenuPagesTest, TabsSwipesAndTheBackKeyChangeThePage) {
    Swipe(250, 280);
    EXPECT_EQ(CurrentPage(), Page::Home);
    Swipe(100, 400);
    EXPECT_EQ(CurrentPage(), Page::Shop);
    EXPECT_FALSE(Shows("playButton"));

    // The first press leaves the Shop for Home and raises the Shop's offer, and the second closes
    // that offer. Tapping the Home tab while on Home adds no popup. With nothing left to close,
    // the third press asks to quit.
    Game().Back();
    Wait(1);
    EXPECT_EQ(CurrentPage(), Page::Home);
    EXPECT_EQ(State()["popups"], nlohmann::ordered_json::array({"BackFromShopPopup"}));
    Game().Back();
    Tap("Tab_Home");
    Wait(1);
    EXPECT_TRUE(State()["popups"].empty());

    Game().Back();
    EXPECT_EQ(State()["popups"], nlohmann::ordered_json::array({"QuitGamePopup"}));
}

TEST_F(MenuPagesTest, TapsWaitForASlideToEnd) {
    Tap("Tab_Shop");
    EXPECT_FALSE(Game().CanTap("playButton"));
    // Sent while the slide to the Shop still runs, this tap is lost rather than kept for later.
    // The empty popup list confirms it, since a slide from the Shop to Home would have raised
    // BackFromShopPopup.
    Game().Tap("Tab_Home");
    Wait(1);
    EXPECT_EQ(CurrentPage(), Page::Shop);
    EXPECT_TRUE(State()["popups"].empty());
}

// Whichever way a slide ends, the page on screen is one page whole, the HUD shows what that page asks for, and on Home
// the lives come back. The page on screen is the one a slide leaves until the slide ends: the back key asks to quit
// on the way from Home and brings Home at once on the way from any other page.
TEST_F(MenuPagesTest, HoweverASlideEndsTheHudFollowsThePageOnScreen) {
    // While the league is locked its tab does not open the page, so the rows that go to the League
    // need it active.
    Game().Debug("ActivateLeaderboard");
    // These helpers build steps without running them. Each captures its argument by value, so the
    // whole table can be filled first and played later, row by row.
    const auto tap = [this](std::string name) { return std::function<void()>([this, name] { Game().Tap(name); }); };
    const auto wait = [this](double seconds) { return std::function<void()>([this, seconds] { Wait(seconds); }); };
    const auto back = std::function<void()>([this] { Game().Back(); });
    const auto request = [](Page page) { return std::function<void()>([page] { menus::TabGroup::OpenTab(page); }); };
    // In the row "cut short by another slide", the League slide runs for 0.05 s, the money button
    // puts the Shop on screen at once, and the Home tab then starts a slide from the Shop. That
    // last slide leaves the Shop, which is why BackFromShopPopup is expected although the row
    // began on Home.
    const struct {
        const char* way;
        Page from;
        std::vector<std::function<void()>> steps;
        Page shown;
        const char* popup;
    } slides[] = {
        {"at its end", Page::Home, {tap("Tab_League")}, Page::League, nullptr},
        {"at its end, back to Home", Page::Shop, {tap("Tab_Home")}, Page::Home, "BackFromShopPopup"},
        {"cut short by a request",
         Page::Home,
         {tap("Tab_League"), wait(0.05), tap("moneyButton")},
         Page::Shop,
         nullptr},
        {"cut short by a request for the page it leaves",
         Page::Shop,
         {tap("Tab_League"), wait(0.05), tap("gemButton")},
         Page::Shop,
         nullptr},
        {"cut short by a request from the page it leaves",
         Page::Home,
         {tap("Tab_Shop"), wait(0.1), request(Page::Home)},
         Page::Home,
         nullptr},
        {"cut short by another slide",
         Page::Home,
         {tap("Tab_League"), wait(0.05), tap("moneyButton"), wait(0.05), tap("Tab_Home")},
         Page::Home,
         "BackFromShopPopup"},
        {"the back key, on the way from Home",
         Page::Home,
         {tap("Tab_League"), wait(0.1), back},
         Page::League,
         "QuitGamePopup"},
        {"the back key, on the way from Home to the Shop",
         Page::Home,
         {tap("Tab_Shop"), wait(0.1), back},
         Page::Shop,
         "QuitGamePopup"},
        {"the back key, on the way to Home", Page::League, {tap("Tab_Home"), wait(0.1), back}, Page::Home, nullptr},
        {"the back key, on the way from the Shop to Home",
         Page::Shop,
         {tap("Tab_Home"), wait(0.15), back},
         Page::Home,
         "BackFromShopPopup"},
        {"the back key, between two other pages",
         Page::League,
         {tap("Tab_Shop"), wait(0.1), back},
         Page::Home,
         nullptr},
    };
    const std::pair<Page, const char*> pages[] = {
        {Page::Home, "HomePage"}, {Page::Shop, "ShopPage"}, {Page::League, "LeaguePage"}};
    // Popups can lie on one another, so the last one is closed until none remain. The half second
    // lets each go before the list is read again.
    const auto closePopups = [this] {
        while (!State()["popups"].empty()) {
            menus::PopUpGroup::CloseLastPopup();
            Wait(0.5);
        }
    };
    for (const auto& [way, from, steps, shown, popup] : slides) {
        SCOPED_TRACE(way);
        // The row starts on its own page whatever the last row left, and popups raised on the way
        // are cleared so that the list checked below holds what the steps caused. Zero lives make
        // the refill at the end of the row visible.
        menus::TabGroup::OpenTab(from);
        Wait(1);
        closePopups();
        core::PlayerRecord().Life.SetAmount(0);

        for (const auto& step : steps) step();
        Wait(1);
        EXPECT_EQ(CurrentPage(), shown);
        for (const auto& [page, name] : pages) {
            // One canvas may be visible, and it must stand at x 0. A slide cut short would
            // otherwise leave a page half way across or two pages drawn together.
            const Node& node = *App().scenes.Tree().Find(name);
            EXPECT_EQ(node.Get<Canvas>()->visible, page == shown) << name;
            if (page == shown) EXPECT_EQ(node.position.x, 0) << name;
        }
        EXPECT_EQ(State()["popups"], popup ? nlohmann::ordered_json::array({popup}) : nlohmann::ordered_json::array());
        // Lives, money and settings are shown on Home alone, gems on Home and in the Shop, and the
        // League shows none of the four.
        EXPECT_EQ(Shows("lifeButton"), shown == Page::Home);
        EXPECT_EQ(Shows("gemButton"), shown != Page::League);
        EXPECT_EQ(Shows("moneyButton"), shown == Page::Home);
        EXPECT_EQ(Shows("settingsButton"), shown == Page::Home);

        // An open popup would keep the tap from the tab, so popups go first. Going from the Shop
        // to Home raises the Shop's offer again, hence the second round.
        closePopups();
        if (shown != Page::Home) Tap("Tab_Home");
        Wait(1);
        closePopups();
        // One second longer than a life takes to come back, so at least one is due on the return.
        Game().Pause(core::Constants::TOTAL_SECONDS_FOR_ONE_LIFE() + 1);
        Wait(1);
        EXPECT_GE(State()["lives"], 1) << "The lives come back on Home";
        if (Shows("SandboxAppOpenAd/closeButton")) Tap("SandboxAppOpenAd/closeButton");  // Shown on the return.
    }
}

TEST_F(MenuPagesTest, TheLeagueTabExplainsItselfUntilItIsUnlocked) {
    Tap("Tab_League");
    Wait(1);
    EXPECT_EQ(CurrentPage(), Page::Home);
    EXPECT_TRUE(Shows("buttonLockedWarning/label"));
    Wait(2);
    EXPECT_FALSE(Shows("buttonLockedWarning/label"));

    bool introduced = false;
    // The callback runs on the tap on the League tab, not when the introduction begins, and until
    // then the other tab refuses taps. It writes to a local by reference, so it has to run before
    // the test ends.
    menus::TabGroup::InitiateLeaderboardButton([&] { introduced = true; });
    Wait(1);
    EXPECT_FALSE(introduced);
    EXPECT_FALSE(Game().CanTap("Tab_Shop"));
    Tap("Tab_League");
    Wait(1);
    EXPECT_TRUE(introduced);
    EXPECT_EQ(CurrentPage(), Page::League);
}

TEST_F(MenuPagesTest, AnActiveLeagueStaysUnlockedAndFlagsItsNews) {
    online::MyNakamaManager::ActivateLeagueAfter25000();
    // Opens the menu anew, so that it is built with the league already active.
    StartToMenu();
    online::MyNakamaManager::LeagueTimerFinishedEvent().Raise();
    EXPECT_TRUE(Shows("leaderboardButtonWarningIcon/label"));
    Tap("Tab_League");
    // Checked before the wait: the icon goes with the tap, not with the end of the slide.
    EXPECT_FALSE(Shows("leaderboardButtonWarningIcon/label"));
    Wait(1);
    EXPECT_EQ(CurrentPage(), Page::League);
}

TEST_F(MenuPagesTest, ALevelPutsTheMenuToSleepAndPlayWaitsForTheFlagsAfterIt) {
    Tap("Tab_Shop");
    GameManager::ChangeState(GameStates::MainLevel);
    Wait(1);
    for (const char* name : {"ShopPage", "HomePage", "LeaguePage", "TabGroup"}) {
        EXPECT_FALSE(App().scenes.Tree().Find(name)->IsActiveInHierarchy()) << name;
    }

    // The test keeps its share of the object it hands over, so lowering the flag later reaches the
    // menu that is waiting on it. Until then the play button is visible but cannot be tapped. The
    // menu also comes back on Home, although the Shop was open when the level began.
    const auto info = std::make_shared<flow::StateTransitionInfo>();
    info->increaseStreak.flagON = true;
    GameManager::ChangeState(GameStates::MainMenu, info);
    Wait(0.2);
    EXPECT_EQ(CurrentPage(), Page::Home);
    EXPECT_TRUE(Shows("playButton"));
    EXPECT_FALSE(Game().CanTap("playButton"));
    info->StopFlagging();
    Wait(0.1);
    EXPECT_TRUE(Game().CanTap("playButton"));
}

TEST_F(MenuPagesTest, PlayNeedsALifeUnlessLivesAreUnlimited) {
    core::PlayerData::EncryptedDataContainerInstance().Life.SetAmount(0);
    Tap("playButton");
    EXPECT_EQ(State()["gameState"], "MainMenu");
    EXPECT_EQ(State()["popups"], nlohmann::ordered_json::array({"NotEnoughLifePopup"}));

    Game().Back();
    // Lives are still at 0, so the unlimited life alone lets play through.
    level_ui::Hud::GiveUnlimitedLife(5);
    Tap("playButton");
    EXPECT_EQ(State()["gameState"], "MainLevel");
}

TEST_F(MenuPagesTest, PlayShowsAndStartsTheLevelThatWasHeldLast) {
    const auto& levels = flow::LevelLoader::LevelOrder().MainLevelOrder();
    // Takes the first level of the tier in level order. The result is dereferenced directly, so
    // the order must contain each tier asked for, here 2 and 3.
    const auto idOfTier = [&](int tier) {
        return std::ranges::find(levels, tier, &flow::MainLevelAttributes::DifficultyTier)->LevelID();
    };
    HoldLevel("nowhere");
    EXPECT_TRUE(Logged("Wrong testLevelAttributesIDnowhere"));
    HoldLevel(idOfTier(2));
    EXPECT_FALSE(Shows("hardLabel"));
    HoldLevel(idOfTier(3));
    EXPECT_TRUE(Shows("hardLabel"));

    const auto scenesBefore = App().scenes.LoadedScenes().size();
    Tap("playButton");
    Wait(1);
    // The level's scene is added to those already loaded; the menu's scene is not replaced.
    EXPECT_EQ(App().scenes.LoadedScenes().size(), scenesBefore + 1);
    // A late request must not swap the level under the player.
    HoldLevel(idOfTier(2));
    EXPECT_EQ(flow::LevelManager::Instance().CurrentLevel()->LevelID(), idOfTier(3));
}

// Uses LevelScenario directly because MenuPagesTest would already have reached the menu, and here
// the connection must go before that.
TEST_F(LevelScenario, PlayDoesNotWaitForTheServer) {
    Start();
    Game().SetOnline(false);
    WaitForTappable("playButton");
    Wait(1);
    // An assertion, since a level held already would make the tap below prove nothing about
    // loading one offline.
    ASSERT_EQ(flow::LevelManager::Instance().CurrentLevel(), nullptr);
    Tap("playButton");
    WaitFor("the level", [this] { return !State()["level"].is_null(); });
}

TEST_F(MenuPagesTest, TheHeldLevelFollowsTheLanguage) {
    WaitFor("the held level", [] { return flow::LevelManager::Instance().CurrentLevel() != nullptr; });
    // Kept for comparing addresses only and not read again, as nothing here keeps that level alive
    // once the language changes.
    const auto* english = flow::LevelManager::Instance().CurrentLevel();
    core::LocalizationManager::SetCurrentLanguage(core::TarvelLocalizationLanguages::Turkish);
    Tap("playButton");
    const auto* played = flow::LevelManager::Instance().CurrentLevel();
    EXPECT_NE(played, english);
    EXPECT_TRUE(played->IsTutorial());
}

}  // namespace
}  // namespace quorvex::test
