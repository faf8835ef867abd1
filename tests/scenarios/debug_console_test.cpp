/*
 * Runs the developer's console options and panels, in the menu and in a level, and checks what
 * they change, log or refuse. Most tests start in the menu with the account signed in, send an
 * option through Debug and read the outcome from State, the log or the screen. The league tests go
 * further and follow test users to the backend, where the player's own account must come through
 * unharmed.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "core/player/player_data.h"
#include "devtools/console/debug_options.h"
#include "engine/storage/sqlite.h"
#include "flow/game_manager.h"
#include "gameplay/opponents/bot.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/my_nakama_manager.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using online::MyNakamaManager;
using online::NakamaManager;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class DebugConsole : public LevelScenario {
protected:
    void StartInMenu() {
        PrepareLevelsPlayed();
        StartToMenu();
        // The menu can be up before the sign-in is done, and options that work with the account
        // need it finished.
        WaitFor("the account", NakamaManager::NakamaInitialized);
    }

    void Debug(std::string_view option) { Game().Debug(option); }

    /// The two that end a level come last, so that the others still meet it.
    void RunEveryOption() {
        for (const auto& group : devtools::DebugOptions::Groups()) {
            for (const auto& option : group.options) {
                if (option.name == "CompleteLevel" || option.name == "FailLevel") continue;
                Debug(option.name);
                Wait(0.1);
                // A failed ASSERT leaves this helper but not the test that called it. Checking
                // after each option names the one that caused the fault.
                ASSERT_EQ(State()["faults"], 0) << option.name;
            }
        }
        // The win comes first, so the failure that follows meets a decided level and must leave it
        // won.
        Debug("CompleteLevel");
        Debug("FailLevel");
        Wait(5);
    }

    void OpenLevel(std::string_view id) {
        Tap("levelIdInput");
        // Five backspaces clear a whole id such as m0030. A longer one would leave characters in
        // front of the new id.
        for (int typed = 0; typed < 5; ++typed) Game().Press(Key::Backspace);
        Game().Type(id);
        Tap("openLevelButton");
        Wait(1);
    }

    NakamaManager& Gateway() { return *NakamaManager::Instance(); }
};

TEST_F(DebugConsole, OpensOnItsKeyOnlyWhenAskedFor) {
    StartInMenu();
    Game().Press(Key::Console);
    EXPECT_FALSE(Shows("ShowAnswer"));

    options.debugConsole = true;
    // Starts the game anew, so that it takes up the changed option.
    StartToMenu();
    const int money = State()["money"];
    Game().Press(Key::Console);
    Tap("Give_5K_TestMoney");
    EXPECT_EQ(State()["money"], money + 5000);
    EXPECT_THAT(Overflowing(), IsEmpty());
    Tap("CloseDebugConsolePage");
    EXPECT_FALSE(Shows("ShowAnswer"));

    Game().Press(Key::Console);
    Game().Back();
    EXPECT_FALSE(Shows("ShowAnswer"));
    // Back closes the console and goes no further, or the menu would have opened a popup.
    EXPECT_THAT(State()["popups"], IsEmpty());
}

TEST_F(DebugConsole, EveryOptionRunsInTheMenu) {
    StartInMenu();
    RunEveryOption();
    EXPECT_EQ(State()["gameState"], "MainMenu");
    EXPECT_EQ(State()["streak"], 95);
    // The tutorial, eleven added, and the level drawn as won.
    EXPECT_EQ(State()["levelsPlayed"], 13);
}

TEST_F(DebugConsole, EveryOptionRunsInALevel) {
    StartInLevel();
    RunEveryOption();
    EXPECT_EQ(State()["level"]["ended"], "won");
}

TEST_F(DebugConsole, OptionsKeepWithinTheirLimits) {
    StartInMenu();
    const struct {
        // The steps build on one another: 3 lives and 2 more make 5, and spending one leaves 4.
        // Spending brings the money to 0, so the 20,000 given next are the whole balance.
        const char *option, *field;
        int expected;
    } steps[]{{"AddLife 3", "lives", 3},
              {"AddLife 2", "lives", 5},
              {"Spend1Life", "lives", 4},
              {"_Spend_5K_TestMoney", "money", 0},
              {"_Give_20K_TestMoney", "money", 20000}};
    for (const auto& [option, field, expected] : steps) {
        Debug(option);
        EXPECT_EQ(State()[field], expected) << option;
    }

    const auto& test = flow::GameManager::TestParameters();
    // An option that finds a slot already forced clears it, whichever option forced it. The first
    // SetNextSpinSkipTurn therefore undoes the bankrupt slot, and it takes a second to force
    // SKIP_TURN. TestMode is on exactly while a slot is forced.
    for (const auto& [option, forced] : {std::pair{"SetNextSpinBankrupt", Slot::BANKRUPT},
                                         {"SetNextSpinSkipTurn", Slot::NONE},
                                         {"SetNextSpinSkipTurn", Slot::SKIP_TURN}}) {
        Debug(option);
        EXPECT_EQ(test.playerTestSpinwheelUnit, forced);
        EXPECT_EQ(test.TestMode, forced != Slot::NONE);
    }

    // An unknown name is answered with the names that exist. An amount is refused when it is no
    // number, and also when the option takes none.
    EXPECT_THAT([&] { Debug("Win"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("CompleteLevel, FailLevel")));
    EXPECT_THROW(Debug("AddLife many"), std::invalid_argument);
    EXPECT_THROW(Debug("Spend1Life 2"), std::invalid_argument);
}

TEST_F(DebugConsole, TheDevelopersLogsNameTypesLevelsAndSnapshots) {
    StartInMenu();
    Debug("GetNS quorvex::menus");
    EXPECT_TRUE(Logged("quorvex::menus::PopUpGroup"));
    EXPECT_TRUE(Logged("quorvex::menus::IPopUp::Manner"));
    EXPECT_FALSE(Logged("quorvex::flow::GameManager"));
    EXPECT_FALSE(Logged("quorvex::level_ui::bonus::")) << "a namespace of its own";
    EXPECT_FALSE(Logged("quorvex::menus::Events")) << "of an anonymous namespace";

    Debug("TestMainLevelPooling");
    // The tutorial counts as one level played, and the level this option draws and marks as won
    // makes two.
    EXPECT_TRUE(Logged("TotalMainLevelsPlayed: 2"));
    Debug("DebugLeveldata");
    EXPECT_TRUE(Logged("0. Played Main Level ID: "));
    EXPECT_TRUE(Logged("Unplayed Total Bonus Level "));

    // All that follows the first space is the argument, including its own spaces. The log must
    // show the text without the space after the colon, so it was parsed and written again and not
    // just echoed.
    Debug(R"(JsonText {"money": 70, "gem": 3})");
    EXPECT_TRUE(Logged(R"("money":70)"));
    EXPECT_THAT([&] { Debug("JsonText money"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("no progress")));
    EXPECT_THAT([&] { Debug("DBG 3"); }, ThrowsMessage<std::invalid_argument>(HasSubstr("takes no amount")));
}

TEST_F(DebugConsole, TheDesignerPanelOpensLevelsAndSetsTheOpponentsTier) {
    StartInMenu();
    Debug("DesignerPanelOnOff");
    Wait(1);
    // Ids are told apart by case, so the capital M finds no level and the menu stays.
    OpenLevel("M0030");
    EXPECT_EQ(State()["gameState"], "MainMenu");

    // Choosing a tier has no effect until the selection is switched on.
    Tap("difficultBotToggle");
    EXPECT_EQ(gameplay::Bot::TierOverride(), std::nullopt);
    Tap("enableBotSelectionToggle");
    Tap("difficultBotToggle");
    EXPECT_EQ(gameplay::Bot::TierOverride(), flow::BotDifficicultyTierEnum::Difficult);

    for (const auto& [id, state] : {std::pair{"m0030", "MainLevel"}, {"b0003", "BonusLevel"}, {"m0031", "MainLevel"}}) {
        OpenLevel(id);
        EXPECT_EQ(State()["level"]["id"], id);
        EXPECT_EQ(State()["gameState"], state);
        EXPECT_EQ(TextOf("levelID"), id);
        // Each level opens over the one before. A count above two would mean that the earlier
        // level's scene had been left loaded.
        EXPECT_EQ(App().scenes.LoadedScenes().size(), 2u);
    }
}

TEST_F(DebugConsole, TheTestParametersChooseTheLevelAfterPlayAndTheOpponentsMoves) {
    // The menu has put the player's own next level aside before the tester chooses another.
    const auto askForLevel = [this](std::string_view id) {
        // Starts the game again on each call, so the second choice of level does not meet the
        // first one still open.
        StartInMenu();
        Debug("DesignerPanelOnOff");
        Wait(1);
        Tap("openDebugPanelButton");
        Tap("TestMode");
        Tap("testLevelAttributesID");
        Game().Type(id);
    };
    askForLevel("b0003");
    Tap("DesignerPanel/closeButton");
    Tap("playButton");
    WaitFor("the bonus level", [this] { return !State()["level"].is_null(); });
    EXPECT_EQ(State()["gameState"], "BonusLevel");
    EXPECT_EQ(State()["level"]["id"], "b0003");

    askForLevel("m0030");
    Tap("botTestDecision");
    // After the ten amounts and SKIP TURN.
    for (int step = 0; step < 12; ++step) Tap("botTestSpinWheelUnit");
    EXPECT_EQ(TextOf("botTestDecision"), "Spin");
    EXPECT_EQ(TextOf("botTestSpinWheelUnit"), "Bankrupt");
    Tap("DesignerPanel/closeButton");
    StartLevel();
    EXPECT_EQ(State()["level"]["id"], "m0030");
    const auto board = State()["level"]["board"];
    PassTurn();
    std::set<std::string> told;
    WaitFor("the player's turn", [&] {
        // The message shows only for a while, so each poll during the opponent's turn collects
        // what is on screen. Looking once the turn is over would miss it.
        if (Shows("botActionDescriptionText")) told.insert(TextOf("botActionDescriptionText"));
        return Level().IsPlayersTurn();
    });
    EXPECT_THAT(told, testing::Contains("BANKRUPT!"));
    // A bankrupt spin opens no letter.
    EXPECT_EQ(State()["level"]["board"], board);
}

TEST_F(DebugConsole, TheRemoteValuesAreListedOnceHoweverOftenRefreshed) {
    // Written before the start, so that the game finds it when it first reads its remote values.
    std::ofstream(options.host.dataDir / "remote_config.json") << R"({"MAX_LIFE": 7, "note": "<color=red>"})";
    StartInMenu();
    Debug("RCPanelOnOff");
    Debug("RCPanelOnOff");
    Tap("refreshButton");

    std::vector<std::string> cells;
    for (const auto& node : Game().Ui()) {
        if (node.path.find("RCPTableRow") != std::string::npos) cells.push_back(node.text);
    }
    // Two rows of three cells: number, name, value. Rows added again by the second call or by the
    // refresh would show up here as extras, and the markup must appear as plain text.
    EXPECT_THAT(cells, testing::ElementsAre("1", "MAX_LIFE", "7", "2", "note", "<color=red>"));
    EXPECT_TRUE(Logged("Parametre: MAX_LIFE, Değer: 7"));
    Tap("RCPTableScreen/closeButton");
    EXPECT_FALSE(Shows("refreshButton"));
}

TEST_F(DebugConsole, TestUsersJoinTheLeagueWithScoresOfTheirOwn) {
    StartInMenu();
    Debug("_Give_1M_TestMoney");
    Debug("ActivateLeaderboard");
    Debug("CreateDummy20Player");
    // Asked for a second time while the first run is going on, this must add nobody: the count at
    // the end is 20, not 40.
    Debug("CreateDummy20Player");
    WaitFor("the end of the run", [&] { return Logged("Done!"); });
    Wait(1);
    StartTask(App().lifetime, MyNakamaManager::InitAndGetLeaderboardList("test", true));
    Wait(2);

    const auto& league = MyNakamaManager::CurrentLeagueSO();
    ASSERT_TRUE(league.OwnRow());
    // Each is filed under its own account, whatever user name it sends.
    const auto isTestUser = [](const auto& row) {
        return !row.ThisPlayer && row.Score >= 25'000 && row.Score < 50'000;
    };
    EXPECT_EQ(std::ranges::count_if(league.PlayerDataPool(), isTestUser), 20);
}

TEST_F(DebugConsole, ProgressMadeWhileTestUsersAreSignedInGoesToThePlayersAccountAlone) {
    StartInMenu();
    const std::string player = Gateway().UserId();
    Debug("CreateDummy20Player");
    // From here the device is signed in as somebody else, so anything synced carelessly would land
    // in that user's account.
    WaitFor("a test user", [&] { return !Gateway().IsCurrentUser(player); });
    Debug("_Give_1M_TestMoney");
    // The new balance serves as a marker to look for in the accounts' metadata.
    const std::string money = State()["money"].dump();
    NakamaManager::CompareUserAccountMetadata();
    StartTask(App().lifetime,
              Gateway().UpdateServerUserMetadata(online::UserAccountMetadata::ThisPlayerUserMetadata()));
    WaitFor("the end of the run", [&] { return Logged("Done!"); });
    Wait(2);

    SqliteDatabase backend(folder.Path() / "backend.sqlite3");
    // group_concat joins the ids of all accounts that hold the balance, so the result equals the
    // player's id only if no other account has it. An aggregate query gives a row even when
    // nothing matches, so the comparison and not Step decides.
    auto holders = backend.Query("SELECT group_concat(id) FROM accounts WHERE instr(metadata, ?)", money);
    ASSERT_TRUE(holders.Step());
    EXPECT_EQ(holders.Text(0), player);
}

TEST_F(DebugConsole, AFailedRunOfTestUsersEndsOnTheDevicesOwnAccount) {
    StartInMenu();
    const std::string player = Gateway().UserId(), name = core::PlayerIdentityData::PlayerNameLocal();
    Debug("CreateDummy20Player");
    WaitFor("a test user", [&] { return !Gateway().IsCurrentUser(player); });
    // Cuts the connection in the middle of the run, so that the next user fails and the way back
    // to the player's account is shut as well.
    Game().SetOnline(false);
    Debug("_Give_1K_TestGem");
    NakamaManager::CompareUserAccountMetadata();
    WaitFor("the failure", [&] { return Logged("No more test users"); });
    Wait(20);
    // The device cannot sign in to its own account while offline. Sync has to stay suspended until
    // it has, or the gems just given would go to a test user.
    EXPECT_TRUE(Gateway().IsSyncSuspended());

    Game().SetOnline(true);
    WaitFor("the end of the run", [&] { return Logged("Done!"); });
    Wait(2);
    EXPECT_EQ(Gateway().UserId(), player);
    EXPECT_FALSE(Gateway().IsSyncSuspended());
    EXPECT_EQ(core::PlayerIdentityData::PlayerNameLocal(), name);

    // A fresh start must find the same account, which shows that the run left no test user's
    // sign-in behind.
    StartToMenu();
    WaitFor("the account", NakamaManager::NakamaInitialized);
    EXPECT_EQ(Gateway().UserId(), player);
}

}  // namespace
}  // namespace quorvex::test
