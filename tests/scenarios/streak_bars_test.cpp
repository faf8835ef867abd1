/*
 * Puts the player on a chosen streak point and checks what the menu's bar, the level's bar and the
 * prize window make of it. StandOn sets the point, and Step moves on from it and returns the
 * StreakStep that ShowLevelBar and ShowIncrease take. ShowIncrease hands back a promise, through
 * which a test sees whether the level's end has been answered yet. The prize window is also opened
 * by itself, to check its amounts and its layout.
 */
#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "menus/popups/pop_up_group.h"
#include "menus/streak/in_game_streak_bar_controller.h"
#include "menus/streak/streak_bar.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using menus::PopUpRespond;
using Streak = menus::StreakSystemController;
using Texts = std::vector<std::string>;

class StreakBarsTest : public LevelScenario {
protected:
    // The index is written before QuickInit is raised, so that whatever answers the event finds
    // the new point.
    static void StandOn(int point) {
        core::PlayerData::EncryptedDataContainerInstance().SetCurrentStreakPointIdx(point);
        Streak::QuickInit().Raise();
    }

    // Dereferences what it finds, so a level has to be running.
    static menus::InGameStreakBarController& LevelBar() {
        return *App().scenes.FindComponent<menus::InGameStreakBarController>();
    }

    /// From a point: up for a win, down for a loss, and none for a streak kept.
    static menus::StreakStep Step(int point, std::optional<bool> won) {
        // Raising and lowering start from the current point, so it is set first. Both move the
        // player's streak, and the next call has to set it anew.
        StandOn(point);
        if (!won) return {.from = point, .to = point};
        return *won ? Streak::RaiseStreakPoint() : Streak::LowerStreakPoint();
    }

    // Init comes before the bar is enabled, so that it comes into view with this step's cells.
    void ShowLevelBar(const menus::StreakStep& step) {
        LevelBar().Init(step);
        LevelBar().StartTask(LevelBar().EnableDisableStreakBar(true));
        Wait(0.6);
    }

    // The returned promise shares its outcome with the one given to the event, so the caller can
    // peek at it later.
    static Promise<PopUpRespond> ShowIncrease(const menus::StreakStep& step) {
        const Promise<PopUpRespond> answer;
        Streak::IncreaseStreakPoint().Raise(true, step, answer);
        return answer;
    }

    /// Of the visible labels whose path ends so, from left to right.
    Texts Labels(std::string_view pathEnd) {
        auto nodes = Game().Ui();
        std::erase_if(nodes, [&](const auto& node) { return !node.path.ends_with(pathEnd); });
        // Ordered by left edge, so that expected lists can be written as the player reads them,
        // whatever order the nodes come in.
        std::ranges::sort(nodes, {}, [](const auto& node) { return node.rect.min.x; });
        Texts texts;
        for (const auto& node : nodes) texts.push_back(node.text);
        return texts;
    }

    /// As the level's end does, which has granted the prize once already.
    void OpenPrizeWindow(int point) {
        auto* badge = App().scenes.FindComponent<menus::StreakSystemRewardBar>();
        // The window doesn't stand in for this grant: the tests count these gems as well as those
        // from the ad.
        Streak::GetStreakPointByIndex(point)->GrantPrizes();
        menus::PopUpGroup::ShowStreakSystemPrizeWindowPopup().Raise(*Streak::GetStreakPointByIndex(point), *badge, {});
    }
};

TEST_F(StreakBarsTest, TheMenuBarClimbsScrollsAndFindsItsWayBack) {
    StartToMenu();
    StandOn(4);
    EXPECT_FALSE(Shows("moneyMultiplierFlagObj/moneyMultiplierText"));
    EXPECT_EQ(Labels("rewardAmountText/label").at(0), "15m");
    core::LocalizationManager::SetCurrentLanguage(core::TarvelLocalizationLanguages::Turkish);
    EXPECT_EQ(Labels("rewardAmountText/label").at(0), "15dk");
    core::LocalizationManager::SetCurrentLanguage(core::TarvelLocalizationLanguages::English);
    Streak::IncreaseStreakPointTest();
    Wait(2);
    EXPECT_EQ(State()["streak"], 5);
    EXPECT_EQ(TextOf("moneyMultiplierFlagObj/moneyMultiplierText"), "5%");
    const Texts centred = Labels("pointText");
    // The label in the middle of the row is the current point: of five labels, index 2 has two on
    // either side.
    EXPECT_EQ(centred.at(centred.size() / 2), "5");

    // The back button is absent while the bar rests on the current point, and can be tapped once
    // the drag has moved it away.
    EXPECT_FALSE(Shows("StreakBar/backButton"));
    Game().Drag({480, 180}, {60, 180});
    Tap("StreakBar/backButton");
    EXPECT_EQ(Labels("pointText"), centred);

    // Falling back brings no reward back, and showing the bar again adds no margin.
    Streak::DecreaseStreakPointTest();
    Wait(1);
    EXPECT_TRUE(Labels("rewardAmountText/label").empty());
    auto& bar = *App().scenes.FindComponent<menus::StreakBar>();
    // The strip is the live node, while the rectangle below is a copy from before the bar is
    // hidden and shown.
    const Node& strip = bar.GetNode().GetInChildren<ScrollView>()->Content();
    const Rect before = strip.WorldRect();
    bar.SetActive(false);
    bar.SetActive(true);
    EXPECT_EQ(strip.WorldRect().min.x, before.min.x);
    EXPECT_EQ(strip.WorldRect().max.x, before.max.x);
}

TEST_F(StreakBarsTest, TheLevelBarShowsThePointsAtStake) {
    StartInLevel();
    const int top = Streak::StreakPointsSO().Top();
    // A win from 4 shows 4, 5 and 6, and a streak kept at 7 shows 6, 7 and 8. A loss from 15 shows
    // 9, 10 and 15, so neighbouring cells need not differ by one. At the top there is nothing
    // further to show, which leaves two cells.
    const struct {
        int point;
        std::optional<bool> outcome;
        Texts cells;
    } cases[] = {
        {4, true, {"4", "5", "6"}},
        {1, false, {"1", "2"}},
        {15, false, {"9", "10", "15"}},
        {7, std::nullopt, {"6", "7", "8"}},
        {top, true, {std::to_string(top - 1), std::to_string(top)}},
    };
    for (const auto& [point, outcome, cells] : cases) {
        // The same bar serves all the cases, so Init must also clear away the cells of the case
        // before.
        ShowLevelBar(Step(point, outcome));
        EXPECT_EQ(Labels("pointText"), cells) << point;
    }
    // Peeked at without a wait: with no higher point to climb to, the answer must be there as soon
    // as the event has been raised.
    EXPECT_EQ(ShowIncrease(Streak::RaiseStreakPoint()).Peek(), PopUpRespond::No) << "on the top point";

    // Point 3 has a reward, but it has been reached before.
    const menus::StreakStep toThree = Step(2, true);
    ShowLevelBar(toThree);
    const auto answer = ShowIncrease(toThree);
    Wait(2);
    EXPECT_EQ(answer.Peek(), PopUpRespond::Yes);
    EXPECT_EQ(State()["streak"], 3);
    EXPECT_TRUE(State()["popups"].empty());
}

TEST_F(StreakBarsTest, AFirstTimeRewardOpensThePrizeWindowAndQuitsTheLevelOnce) {
    StartInLevel();
    int quits = 0;
    auto& quit = gameplay::MainLevelController::MainLevelEvents().QuitLevelEvent;
    // Removes the handlers already subscribed, so that raising the event is counted here without
    // them acting on it.
    quit.Clear();
    quit.Subscribe(App().lifetime, [&] { ++quits; });
    const menus::StreakStep toThree = Step(2, true);
    // The window waited for below opens for a first-time reward, so without one the test stops
    // here.
    ASSERT_NE(toThree.firstTimeReward, nullptr);
    ShowLevelBar(toThree);
    const auto answer = ShowIncrease(toThree);
    WaitForTappable("StreakSystemPrizeWindowPopup/noThanksButton");
    // The level is quit while the window is still open, but the answer waits until it closes.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(answer.IsResolved());
    EXPECT_EQ(Labels("prizeText"), Texts{"10"});

    Tap("StreakSystemPrizeWindowPopup/noThanksButton");
    // Asks for another closing right after the button's own; the answer must still come out as
    // Yes.
    menus::PopUpGroup::CloseLastPopup();
    Wait(0.1);
    EXPECT_EQ(answer.Peek(), PopUpRespond::Yes);
}

TEST_F(StreakBarsTest, ThePrizeWindowDoublesOnlyForItsOwnAd) {
    StartToMenu();
    const int gems = State()["gems"];
    OpenPrizeWindow(10);
    WaitForTappable("StreakSystemPrizeWindowPopup/noThanksButton");
    // The inner parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(Labels("prizeText"), (Texts{"30", "+10% Bonus", "30"}));
    Tap("StreakSystemPrizeWindowPopup/claimButton");
    Tap("SandboxRewardedAd/confirmButton");
    WaitFor("the window to close", [this] { return State()["popups"].empty(); });
    // 30 gems from the grant in OpenPrizeWindow and 30 more for the ad.
    EXPECT_EQ(State()["gems"], gems + 60);

    // Closed while the prizes are still on their way.
    Wait(1);
    OpenPrizeWindow(3);
    Game().Back();
    // Point 3 adds its 10 to the 60 from before. They count at once, although the window closes
    // before the prizes arrive.
    EXPECT_EQ(State()["gems"], gems + 70);
}

TEST_F(StreakBarsTest, ThreePrizesStandInATriangleASixthOfTheDesignWidthApartOnEveryScreen) {
    StartToMenu();
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, {1440, 2560}, {768, 1024}, {1280, 720}}) {
        App().screen.Resize(size);
        OpenPrizeWindow(10);
        WaitForTappable("StreakSystemPrizeWindowPopup/noThanksButton");
        std::vector<Vec2> cells;
        for (const auto& node : Game().Ui()) {
            // Divided by the scale, pixels become design units, so the same distances hold for all
            // four sizes.
            if (node.path.ends_with("prizeText")) cells.push_back(node.rect.Center() / App().screen.Scale());
        }
        // The three cells are taken by index below, so another count has to stop the test.
        ASSERT_EQ(cells.size(), 3u);
        std::ranges::sort(cells, {}, &Vec2::x);
        // The bottom prize stands between the other two, so sorting by x puts it second.
        const auto [left, bottom, right] = std::tie(cells[0], cells[1], cells[2]);
        // Upper left, bottom and upper right, on a circle of a sixth of 1080.
        EXPECT_NEAR(right.x - left.x, std::sqrt(3.f) * 180, 1) << size.x;
        // The radius is 1080 / 6 = 180. The upper two stand half a radius above the centre and the
        // third a full radius below it, so 90 + 180 = 270 lie between them; y grows downwards. The
        // upper two are about 311.8 apart.
        EXPECT_NEAR(bottom.y - left.y, 1.5f * 180, 1) << size.x;
        EXPECT_NEAR(right.y, left.y, 1) << size.x;
        Tap("StreakSystemPrizeWindowPopup/noThanksButton");
        // The window must be gone before the next size, or its prizes could be counted along with
        // the new ones.
        WaitFor("the window to close", [this] { return State()["popups"].empty(); });
    }
}

}  // namespace
}  // namespace quorvex::test
