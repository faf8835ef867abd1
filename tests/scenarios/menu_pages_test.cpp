#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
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

    void Swipe(float fromX, float toX) {
        Game().Drag({fromX, 540}, {toX, 540});
        Wait(1);
    }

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

TEST_F(MenuPagesTest, TapsWaitForASlideButARequestBringsItsPageAtOnce) {
    Tap("Tab_Shop");
    EXPECT_FALSE(Game().CanTap("playButton"));
    Game().Tap("Tab_Home");
    Wait(1);
    EXPECT_EQ(CurrentPage(), Page::Shop);
    EXPECT_TRUE(State()["popups"].empty());

    Game().Debug("ActivateLeaderboard");
    menus::TabGroup::OpenTab(Page::Home);
    Wait(1);
    Game().Back();
    // The back key ends a slide on Home at once, as a request does, and asks nothing: only Home at rest asks to quit.
    constexpr std::optional<Page> kBackKey;
    const struct {
        Page from, to;
        std::optional<Page> asked;
        Page shown;
        const char* popup;
    } requests[] = {
        {Page::Home, Page::Shop, Page::Home, Page::Home, nullptr},
        {Page::Home, Page::Shop, Page::League, Page::League, nullptr},
        {Page::Shop, Page::Home, Page::League, Page::League, "BackFromShopPopup"},
        {Page::Home, Page::Shop, kBackKey, Page::Home, nullptr},
        {Page::League, Page::Shop, kBackKey, Page::Home, nullptr},
        {Page::League, Page::Home, kBackKey, Page::Home, nullptr},
        {Page::Shop, Page::Home, kBackKey, Page::Home, "BackFromShopPopup"},
        {Page::Shop, Page::Home, Page::Shop, Page::Shop, nullptr},
    };
    for (const auto& [from, to, asked, shown, popup] : requests) {
        SCOPED_TRACE(fmt::format("{} to {}, asked for {}", int(from), int(to), asked ? int(*asked) : -1));
        menus::TabGroup::OpenTab(from);
        Wait(1);
        menus::PopUpGroup::CloseLastPopup();  // The offer on leaving the Shop, if the row before ended there.
        Wait(0.5);
        menus::TabGroup::OpenTab(to);
        Wait(0.2);
        if (asked) {
            menus::TabGroup::OpenTab(*asked);
        } else {
            Game().Back();
        }
        if (shown != to) EXPECT_EQ(CurrentPage(), shown);
        Wait(1);
        EXPECT_EQ(CurrentPage(), shown);
        for (const auto& [page, name] :
             {std::pair{Page::Home, "HomePage"}, {Page::Shop, "ShopPage"}, {Page::League, "LeaguePage"}}) {
            const Node& node = *App().scenes.Tree().Find(name);
            EXPECT_EQ(node.Get<Canvas>()->visible, page == shown) << name;
            if (page == shown) EXPECT_EQ(node.position.x, 0) << name;
        }
        EXPECT_EQ(State()["popups"], popup ? nlohmann::ordered_json::array({popup}) : nlohmann::ordered_json::array());
        if (popup) Game().Back();
        Wait(0.5);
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
    StartToMenu();
    online::MyNakamaManager::LeagueTimerFinishedEvent().Raise();
    EXPECT_TRUE(Shows("leaderboardButtonWarningIcon/label"));
    Tap("Tab_League");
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
    level_ui::Hud::GiveUnlimitedLife(5);
    Tap("playButton");
    EXPECT_EQ(State()["gameState"], "MainLevel");
}

TEST_F(MenuPagesTest, PlayShowsAndStartsTheLevelThatWasHeldLast) {
    const auto& levels = flow::LevelLoader::LevelOrder().MainLevelOrder();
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
    EXPECT_EQ(App().scenes.LoadedScenes().size(), scenesBefore + 1);
    // A late request must not swap the level under the player.
    HoldLevel(idOfTier(2));
    EXPECT_EQ(flow::LevelManager::Instance().CurrentLevel()->LevelID(), idOfTier(3));
}

TEST_F(LevelScenario, PlayDoesNotWaitForTheServer) {
    Start();
    Game().SetOnline(false);
    WaitForTappable("playButton");
    Wait(1);
    ASSERT_EQ(flow::LevelManager::Instance().CurrentLevel(), nullptr);
    Tap("playButton");
    WaitFor("the level", [this] { return !State()["level"].is_null(); });
}

TEST_F(MenuPagesTest, TheHeldLevelFollowsTheLanguage) {
    WaitFor("the held level", [] { return flow::LevelManager::Instance().CurrentLevel() != nullptr; });
    const auto* english = flow::LevelManager::Instance().CurrentLevel();
    core::LocalizationManager::SetCurrentLanguage(core::TarvelLocalizationLanguages::Turkish);
    Tap("playButton");
    const auto* played = flow::LevelManager::Instance().CurrentLevel();
    EXPECT_NE(played, english);
    EXPECT_TRUE(played->IsTutorial());
}

}  // namespace
}  // namespace quorvex::test
