/*
 * Plays the first level and the booster explanations through the on-screen controls, as a player
 * would. Newcomer finds the tutorial's hand in the scene, waits until it points and taps that very
 * spot, so the lesson is followed without naming its buttons. Each tutorial test starts from the
 * menu, takes some or all of the steps and passes through ExpectTutorialWon. BoosterTutorial
 * instead begins with the tutorial marked finished and boosters in stock, presses boosters by name
 * and reads the overlay's title.
 */
#include "core/player/player_data.h"
#include "flow/content/level_attributes.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/progress_marks.h"
#include "level_ui/hud/hud.h"
#include "level_ui/tutorial/tutorial_contoller.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using testing::IsEmpty;

// Taps needed from the hand's first appearance to the win; the full playthroughs count on exactly
// this many.
constexpr int kSteps = 9;

/// Someone who has never seen the game, and knows only what the hand shows.
class Newcomer : public PlayingPhone {
public:
    void StartTutorial() {
        StartToMenu();
        StartLevel();
    }

    /// Null in an ordinary level, which has no hand.
    level_ui::TutorialHand* Hand() { return Controller().GetNode().Parent()->GetInChildren<level_ui::TutorialHand>(); }
    // False as well when there is no hand, so it can be asked in an ordinary level.
    bool HandIsPointing() { return Hand() && Hand()->IsPointing(); }
    void WaitForHand() {
        WaitFor("the hand", [this] { return HandIsPointing(); });
        Wait(0.6);
    }
    // Taps the place under the hand, converted from world to window coordinates, so a hand drawn
    // away from its button would stall the run. Nothing may overflow at any step.
    void FollowHand(int steps) {
        for (int step = 0; step < steps; ++step) {
            WaitForHand();
            EXPECT_THAT(Overflowing(), IsEmpty());
            Game().Tap(App().screen.ToWindow() * Hand()->GetNode().Find("hand")->WorldPosition());
        }
    }

    // Holds after a full playthrough and after a skip alike. Exactly one main level must be
    // counted, so the player may have no earlier wins.
    void ExpectTutorialWon() {
        Wait(3);
        EXPECT_EQ(State()["level"]["id"], "m0000");
        EXPECT_EQ(State()["level"]["ended"], "won");
        EXPECT_TRUE(flow::TutorialFinished());
        EXPECT_EQ(flow::LevelLoader::TotalMainLevelsPlayed(), 1);
        // Leaves this helper before a null hand is dereferenced below; the calling test itself
        // carries on.
        ASSERT_TRUE(Hand()) << "the tutorial was not played";
        EXPECT_FALSE(Hand()->IsActiveAndEnabled());
        EXPECT_FALSE(Shows("Key_A"));
        WaitForTappable("likeButton");
    }
};

class Tutorial : public testing::Test, public Newcomer {};

TEST_F(Tutorial, FollowingTheHandWinsAndLeadsToAnOrdinaryLevel) {
    StartTutorial();
    EXPECT_TRUE(level_ui::TutorialContoller::IsTutorialON());
    FollowHand(kSteps);
    ExpectTutorialWon();

    Tap("checkGuessButton");
    WaitForStep(Step::ChooseAction);
    EXPECT_EQ(State()["level"]["id"], "m0001");
    EXPECT_FALSE(level_ui::TutorialContoller::IsTutorialON());
    // A spin result forced during the lesson must not carry over into the ordinary level.
    EXPECT_EQ(Controller().Bus().ForceSpinResult, Slot::NONE);
}

TEST_F(Tutorial, TheHandKeepsToItsButtonWhenTheWindowChangesInTurkish) {
    options.locale = "tr";
    options.host.notchPixels = 40;
    StartTutorial();
    for (int step = 0; step < kSteps; ++step) {
        WaitForHand();
        // The size changes while the hand is already pointing: step 0 goes to 540x1200, step 1 to
        // 768x1024, and so on. FollowHand then taps wherever the hand is after the change.
        App().screen.Resize(step % 2 == 0 ? glm::ivec2{540, 1200} : glm::ivec2{768, 1024});
        FollowHand(1);
    }
    ExpectTutorialWon();
}

TEST_F(Tutorial, ALanguageChosenBeforeTheFirstLevelIsTheOneTaught) {
    StartToMenu();
    Tap("settingsButton");
    Tap("languageDropMenu");
    // The option's number is the index into kLanguages that is checked at the end.
    Tap("Option_1");
    Game().Back();
    StartLevel();
    FollowHand(kSteps);
    ExpectTutorialWon();
    EXPECT_EQ(Controller().Attributes().Language(), core::kLanguages[1]);
}

TEST(TutorialSkip, WinsTheLevelAtEveryStepAndInThePausesBetween) {
    // Steps taken before skipping, and whether the hand is up at that moment. With false the skip
    // comes in the pause before the next pointing, so {0, false} skips before the hand has
    // appeared at all.
    const std::vector<std::pair<int, bool>> moments = {{0, true},  {1, true},  {2, true}, {3, true}, {4, true},
                                                       {5, true},  {6, true},  {7, true}, {8, true}, {0, false},
                                                       {1, false}, {2, false}, {5, false}};
    for (const auto& [stepsTaken, handIsUp] : moments) {
        SCOPED_TRACE(fmt::format("after {} steps, hand up: {}", stepsTaken, handIsUp));
        // A new player for each moment, since a win from an earlier pass would spoil the count of
        // levels played.
        Newcomer player;
        player.StartTutorial();
        player.FollowHand(stepsTaken);
        if (handIsUp) player.WaitForHand();
        player.WaitForTappable("skipButton");
        EXPECT_EQ(player.HandIsPointing(), handIsUp);
        player.Game().Tap("skipButton");
        player.ExpectTutorialWon();
        EXPECT_FALSE(player.HandIsPointing());
    }
}

TEST_F(Tutorial, StrayTapsTheBackKeyAndDawdlingChangeNothing) {
    // Paths of the controls that react now, leaving out the skip, menu and banner buttons. While
    // the hand points, just one may remain.
    const auto tappable = [this] {
        std::vector<std::string> paths;
        for (const auto& node : Game().Ui()) {
            const bool alwaysThere = node.Matches("skipButton") || node.Matches("burgerMenuButton");
            if (node.tappable && !alwaysThere && !node.Matches("bannerButton")) paths.push_back(node.path);
        }
        return paths;
    };
    StartTutorial();
    EXPECT_THAT(tappable(), IsEmpty()) << "before the hand has come";
    for (int step = 0; step < kSteps; ++step) {
        WaitForHand();
        EXPECT_THAT(tappable(), testing::SizeIs(1));
        Game().Tap(Vec2{60, 750});
        // Back brings up a dialog, which is closed again here; LeavingHalfwayStartsItAfresh quits
        // through the same one.
        Game().Back();
        Tap("closeButtonLife");
        // Steps 0, 1 and 5 are held for 65 seconds, the others for one.
        Wait(step == 0 || step == 1 || step == 5 ? 65 : 1);
        FollowHand(1);
    }
    ExpectTutorialWon();
}

TEST_F(Tutorial, LeavingHalfwayStartsItAfresh) {
    StartTutorial();
    FollowHand(2);
    Game().Back();
    Tap("quitButtonLife");
    StartLevel();
    // Six steps after the earlier two still don't finish the lesson, because it began again from
    // the first. The next start needs all nine once more.
    FollowHand(6);

    StartTutorial();
    FollowHand(kSteps);
    ExpectTutorialWon();
}

class BoosterTutorial : public LevelScenario {
protected:
    BoosterTutorial() {
        // Makes the next level an ordinary one. Nine of each booster is enough for the four passes
        // that use each one once.
        Prepare([] {
            flow::SetTutorialFinished();
            flow::LevelLoader::SetTotalMainLevelsPlayed(1);
            for (const auto type : core::Booster::kTypes) core::PlayerData::SaveBoosterData(type, 9);
            level_ui::Hud::GiveUnlimitedLife(60);
        });
    }

    void StartAgain() {
        StartToMenu();
        StartLevel();
    }
    void Use(std::string_view booster) {
        Tap(booster);
        Wait(1);
    }
    std::string Title() { return Shows("boosterTitle") ? TextOf("boosterTitle") : ""; }
    // The first '?' in the board text gives the cell: "AB?D" would yield Socket_2. The board must
    // still have a hidden letter.
    std::string HiddenCell() {
        return fmt::format("Socket_{}", State()["level"]["board"].get<std::string>().find('?'));
    }
};

TEST_F(BoosterTutorial, EachIsShownThreeTimesAndLeavesItsControlsInReach) {
    // The fixture's player is kept across the restarts, so the fourth pass must show no titles.
    for (const bool due : {true, true, true, false}) {
        StartAgain();
        Use("secondChButton");
        EXPECT_EQ(Title(), due ? "SECOND CHANCE" : "");

        Use("luckySpinButton");
        EXPECT_EQ(Title(), due ? "LUCKY SPIN" : "");
        // The lucky spin's overlay blocks guessing while it is up, yet must leave the spin button
        // usable, as the next tap proves.
        EXPECT_EQ(Game().CanTap("guessButton"), !due);
        Tap("spinButton");
        EXPECT_EQ(Title(), "");

        WaitForStep(Step::ChooseConsonant);
        Use("hammerButton");
        EXPECT_EQ(Title(), due ? "HAMMER" : "");
        EXPECT_THAT(Overflowing(), IsEmpty());
        Tap(HiddenCell());
        EXPECT_EQ(Title(), "");
    }
}

TEST_F(BoosterTutorial, OnlyTheSecondChanceLetsTheClockRun) {
    StartAgain();
    // The clock is compared as shown text, two seconds apart, with each booster's overlay up.
    for (const auto& [booster, runs] : {std::pair{"secondChButton", true}, {"luckySpinButton", false}}) {
        Use(booster);
        const std::string before = TextOf("timerText");
        Wait(2);
        EXPECT_EQ(TextOf("timerText") != before, runs) << booster;
    }
}

TEST_F(BoosterTutorial, AWinTakesTheOverlayAway) {
    StartAgain();
    Use("secondChButton");
    WinLevel();
    EXPECT_EQ(Title(), "");
}

}  // namespace
}  // namespace quorvex::test
