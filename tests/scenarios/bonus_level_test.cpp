/*
 * Plays a bonus level through the game's own screen, from loading it to the way back to the menu,
 * and checks the board, the reward, the clock, the retry offer and the exit. The fixture builds
 * one level by hand and gives the game a pointer to it, so a test that wants other numbers changes
 * the member before StartInBonusLevel. The tests act through taps and waits, and read results from
 * State, the UI nodes and the analytics file. A round goes through consonants, then a vowel, then
 * a guess at the cells still shut, with a minute for each.
 */
#include <fstream>

#include "core/config/constants.h"
#include "core/player/player_data.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "gameplay/bonus/my_board_controller_bonus.h"
#include "menus/popups/pop_up_group.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using flow::LevelLoader;
using testing::HasSubstr;

/// Plays FOOD FOR THOUGHT, with the O and the T given and two consonants and one vowel to choose.
class BonusLevel : public LevelScenario {
protected:
    void StartInBonusLevel(int levelsPlayed = 1) {
        PrepareLevelsPlayed(levelsPlayed);
        StartToMenu();
        flow::GameManager::ChangeState(flow::GameStates::BonusLevel);
        // LoadLevel takes no argument, so the level has to be made current before the call. The
        // wait then lasts until the keys respond, since the tests type straight away.
        flow::LevelManager::Instance().SetCurrentLevel(&level);
        LevelLoader::LoadLevel();
        WaitForTappable("Key_Pass");
    }

    void Type(std::string_view letters) {
        for (const char letter : letters) Tap(std::string("Key_") + letter);
    }

    /// The letters and question marks on the board, run together.
    std::string Board() {
        // Dropping the blanks leaves the 14 letters of the answer. The given O and T open six of
        // them, so a fresh board reads as those six and eight question marks.
        auto board = State()["level"]["board"].get<std::string>();
        std::erase(board, '_');
        return board;
    }

    std::string Listed(std::string_view row) {
        std::string letters;
        // The texts are joined in the order of the UI nodes, which need not be the order of
        // choosing: the vowels read UO although O was given first.
        for (const auto& node : Game().Ui()) {
            if (node.path.ends_with(row)) letters += node.text;
        }
        return letters;
    }

    // Null while the level is undecided, then "won" or "lost".
    nlohmann::ordered_json Ended() { return State()["level"]["ended"]; }

    void WaitForMenu() {
        WaitFor("the menu", [this] { return State()["gameState"] == "MainMenu"; });
        Wait(5);
    }

    int Completions() {
        int count = 0;
        std::ifstream file(folder.Path() / "analytics.jsonl");
        // Adds one for each line that holds the event, whether the level was won or lost. A file
        // that does not exist yet gives 0.
        for (std::string line; std::getline(file, line);) count += line.find("c_complete_bonus_level") != line.npos;
        return count;
    }

    flow::BonusLevelAttributes level{core::TarvelLocalizationLanguages::English,
                                     {.levelID = "b0001",
                                      .rawAnswer = "_______________FOOD_FOR______THOUGHT________________",
                                      .originalText = "Food for thought",
                                      .category = "IDIOM",
                                      .levelEndInfo = "It needs plenty.",
                                      .initialLettersString = "OT"},
                                     2,
                                     1};

    // The game points at the level until it has quit.
    void TearDown() override { Quit(); }
};

TEST_F(BonusLevel, IsWonAfterAWrongGuessAndPaysOnce) {
    StartInBonusLevel();
    const auto before = State();
    EXPECT_THAT(TextOf("descriptionText"), HasSubstr("2"));
    // T is given already, and U is a vowel, which cannot be chosen before the consonants are.
    EXPECT_FALSE(Game().CanTap("Key_T"));
    EXPECT_FALSE(Game().CanTap("Key_U"));

    Type("FZ");
    EXPECT_EQ(Board(), "?OO??O?T?O???T") << "choices open nothing yet";
    // Both consonants are spent on F and Z, so H has to wait for the guess.
    EXPECT_FALSE(Game().CanTap("Key_H"));
    Type("U");
    EXPECT_EQ(Board(), "FOO?FO?T?OU??T");
    Wait(0.5);
    EXPECT_EQ(Listed("consonantText"), "TFZ");
    EXPECT_EQ(Listed("vowelText"), "UO");
    EXPECT_FALSE(Game().CanTap("Key_Z"));

    // The shut cells are D, R, H, G and H in reading order. DRHGA fills all five with one wrong
    // letter, which decides nothing, and the next guess starts again at D.
    Type("DRHGA");
    EXPECT_EQ(Ended(), nullptr);
    // Backspace takes back the X alone, so the guess comes out as D, R, H, G, H.
    Type("DX");
    Tap("Key_Backspace");
    Type("RHGH");
    EXPECT_EQ(Ended(), "won");

    Tap("likeButton");
    EXPECT_EQ(TextOf("levelEndText"), "It needs plenty.");
    Tap("bottomButton");
    WaitForMenu();
    EXPECT_EQ(LevelLoader::TotalBonusLevelsWon(), 1);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(State()["money"], before["money"].get<int>() + 2500);
    EXPECT_EQ(State()["gems"], before["gems"].get<int>() + 10);
}

TEST_F(BonusLevel, CellsThatComeAtRandomMakeTheSameBoard) {
    StartInBonusLevel();
    const auto& board = gameplay::BonusLevelController::Instance()->BoardController();
    // Lays out the text again on a board that is already in play. The same eight cells must come
    // back shut and every socket must still take a letter, which the win below confirms.
    board.SetTextToBoard();
    Wait(1.5);
    EXPECT_EQ(Board(), "?OO??O?T?O???T");
    for (const auto& cell : board.Board().QuoteLetterSockets()) EXPECT_NE(cell->Mode(), gameplay::SocketMode::Disabled);
    Type("FHUDRG");
    EXPECT_EQ(Ended(), "won");
}

TEST_F(BonusLevel, ComesAfterAWinAndLeadsBackToAMenuThatPlaysOn) {
    StartInLevel(2);
    WinLevel();
    Tap("checkGuessButton");
    Tap("BonusLevelOfferPopup/playButton");
    Tap("SandboxRewardedAd/confirmButton");
    Tap("Key_Pass");
    EXPECT_THAT(State()["level"]["id"].get<std::string>(), testing::StartsWith("b"));
    Tap("bottomButton");
    WaitForMenu();
    // The menu may greet the player with popups of its own. At most three are closed, so one that
    // will not go fails the test instead of hanging it.
    for (int popups = 0; popups < 3 && menus::PopUpGroup::PopUpPageON(); ++popups) {
        Game().Back();
        Wait(2);
    }
    StartLevel();
    EXPECT_EQ(State()["gameState"], "MainLevel");
}

TEST_F(BonusLevel, ChoicesThatOpenEverythingWinAtOnceAndForGood) {
    // Has to come before the start. F, D, R, H and G with the vowel U open all eight shut cells,
    // so no guess is left to make.
    level.numberOfConsonantSelection = 5;
    StartInBonusLevel();
    Type("FDRHGU");
    EXPECT_EQ(Ended(), "won");
    Wait(1);
    EXPECT_FALSE(Shows("descriptionText"));
    // Longer than the minute a guess may take, so a clock left running after the win would show
    // itself as a loss or a retry offer.
    Wait(62);
    EXPECT_TRUE(Shows("youWinImg"));
    EXPECT_FALSE(menus::PopUpGroup::PopUpPageON());
}

TEST_F(BonusLevel, RunsOutOfTimeInThreeMinutesAndShowsTheAnswerOnlyWhenTheRetryIsDeclined) {
    StartInBonusLevel();
    const auto before = State();
    Type("F");
    // The first minute ends with one of two consonants chosen, and the level moves on to the vowel
    // by itself.
    Wait(60);
    EXPECT_TRUE(Game().CanTap("Key_U"));
    EXPECT_FALSE(Game().CanTap("Key_H"));
    Wait(60);
    Type("D");
    // 60, 60 and 55 seconds make 175, just short of the three minutes. The offer must come within
    // the next 8.
    Wait(55);
    EXPECT_EQ(Ended(), nullptr);
    WaitForTappable("BonusLevelRetryPopup/closeButton", 8);
    EXPECT_EQ(Ended(), "lost");
    Wait(2);
    // The D was typed as a guess, so it is not kept on the board, and the answer stays hidden
    // while a retry is still on offer.
    EXPECT_EQ(Board(), "FOO?FO?T?O???T");

    Tap("BonusLevelRetryPopup/closeButton");
    Wait(3);
    EXPECT_EQ(Board(), "FOODFORTHOUGHT");
    Tap("bottomButton");
    WaitForMenu();
    for (const auto* kept : {"money", "gems", "lives"}) EXPECT_EQ(State()[kept], before[kept]) << kept;
    EXPECT_EQ(LevelLoader::TotalBonusLevelsPlayed(), 1);
    EXPECT_EQ(LevelLoader::TotalBonusLevelsWon(), 0);
}

TEST_F(BonusLevel, ARetryStartsTheSameLevelAfresh) {
    StartInBonusLevel();
    core::PlayerData::EncryptedDataContainerInstance().Gem.SetAmount(60);
    Type("F");
    Tap("Key_Pass");
    Tap("BonusLevelRetryPopup/buyButton");
    WaitForTappable("Key_F");
    // The retry costs 50 of the 60 gems.
    EXPECT_EQ(State()["gems"], 10);
    EXPECT_EQ(Board(), "?OO??O?T?O???T");
    EXPECT_EQ(Listed("consonantText"), "T");
    // Comparing as text works because the timer pads its minutes and seconds to two digits.
    EXPECT_GE(TextOf("timerText"), "00:58");
    EXPECT_TRUE(Game().CanTap("burgerMenuButton"));

    Type("FHUDRG");
    EXPECT_EQ(Ended(), "won");
}

// The key that wins the level and the offer of a retry each roll the burger menu up, and its button must not come
// back over the decided level.
TEST_F(BonusLevel, TheBurgerButtonStaysAwayOnceTheLevelIsDecidedBehindItsMenu) {
    const struct Path {
        const char* name;
        std::function<void()> before, decideAndClose, after;
    } paths[] = {
        {"won by its last key", [this] { Type("FHUDR"); }, [this] { Type("G"); }, [] {}},
        {"lost to its clock", [] {},
         [this] {
             // With the half second of unrolling this is 175.5 seconds, so the clock runs out
             // during the next wait, behind the open menu.
             Wait(175);
             WaitForTappable("BonusLevelRetryPopup/closeButton", 10);
             Tap("BonusLevelRetryPopup/closeButton");
         },
         [] {}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        StartInBonusLevel();
        path.before();
        Tap("burgerMenuButton");
        Wait(0.5);  // It unrolls.
        path.decideAndClose();
        ASSERT_NE(Ended(), nullptr);
        for (int second = 0; second < 4; ++second, Wait(1)) {
            EXPECT_FALSE(Game().CanTap("burgerMenuButton")) << "after " << second << " s";
        }
        Quit();
    }
}

TEST_F(BonusLevel, TheRetryOfferWaitsForTheQuitDialogAndGoesWithTheLevel) {
    StartInBonusLevel();
    Game().Back();
    // Outlasts the three minutes while the dialog is open. The level is lost on time, but the
    // offer must not open on top of the dialog.
    Wait(185);
    EXPECT_EQ(Ended(), "lost");
    EXPECT_THAT(menus::PopUpGroup::OpenPopups(), testing::ElementsAre("QuitLevelPopup"));
    Tap("quitButtonLife");
    WaitForMenu();
    EXPECT_FALSE(Shows("BonusLevelRetryPopup/buyButton"));
}

TEST_F(BonusLevel, ContinueLeavesOnceAndCallsOffTheRetryOffer) {
    std::ofstream(folder.Path() / "sandbox.json") << R"({"notifications": {"permission": "allow"}})";
    StartInBonusLevel(10);
    // Lets the pause between interstitial ads run out, so that Continue brings one up.
    Wait(core::Constants::INTERSTITIAL_CAP_IN_SECONDS());
    Tap("Key_Pass");
    Tap("bottomButton");
    EXPECT_FALSE(Game().CanTap("bottomButton"));
    // Taps the spot itself, though the button no longer responds. A second exit would log a second
    // completion.
    Game().Tap(Game().Find("bottomButton")->rect.Center());

    // A slow ad may leave the game running for longer than the offer takes to come.
    WaitFor("the ad", [] { return App().clock.timeScale == 0; });
    App().clock.timeScale = 1;
    Wait(2);
    EXPECT_FALSE(menus::PopUpGroup::PopUpPageON());

    Tap("SandboxInterstitialAd/closeButton");
    WaitForMenu();
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(App().scenes.FindScene("BonusLevel"), nullptr);
}

TEST_F(BonusLevel, AFingerThatLeavesContinueAsTheOfferOpensLeavesNothing) {
    StartInBonusLevel();
    Tap("Key_Pass");
    WaitForTappable("bottomButton");
    const Vec2 button = Game().Find("bottomButton")->rect.Center();
    App().input.Post(PointerEvent{PointerEvent::Phase::Down, button});
    WaitFor("the offer", menus::PopUpGroup::PopUpPageON);
    // The finger went down on Continue but comes up under the offer, so it must not count as a
    // tap. Otherwise the level would be left and a completion logged.
    App().input.Post(PointerEvent{PointerEvent::Phase::Up, button});

    Tap("BonusLevelRetryPopup/watchAdButton");
    Tap("SandboxRewardedAd/confirmButton");
    WaitForTappable("Key_F");
    EXPECT_EQ(State()["gameState"], "BonusLevel");
    EXPECT_EQ(Completions(), 0);
}

}  // namespace
}  // namespace quorvex::test
