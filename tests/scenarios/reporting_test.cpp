/*
 * Plays levels and checks what is recorded alongside: the analytics events and the play time.
 * Events are read back from a file with one JSON object per line. The play time is compared both
 * as the running counter has it and as it was last stored.
 */
#include <sstream>

#include "core/player/player_record.h"
#include "core/save/player_prefs_extensions.h"
#include "core/time/tarvel_timer.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

class Reporting : public LevelScenario {
protected:
    /// The events sent so far, in order, without the ad networks' revenue reports.
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        std::istringstream lines(folder.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) names.push_back(nlohmann::json::parse(line).at("name"));
        std::erase(names, "ad_impression");
        return names;
    }

    static int StoredPlayTime() {
        return core::PlayerPrefsExtensions::GetOrZero<int>(core::TarvelTimer::TIMER_SAVE_KEY);
    }
    /// Between two of the counter's own stores, so that only a stop can have stored it.
    void WaitForCountBetweenStores() {
        // A remainder of 2, as at 312 seconds, keeps clear of the multiples of five on either
        // side.
        WaitFor("a count between stores", [] { return core::TarvelTimer::Instance().SecondsPast() % 5 == 2; });
    }
};

TEST_F(Reporting, WhatAPlayerDoesOnTheWayToAMilestoneIsReportedOnceAndInOrder) {
    PrepareLevelsPlayed(8);
    StartToMenu();
    Wait(1);
    StartLevel();
    core::TarvelTimer::Instance().AddTestTime(600);
    EXPECT_TRUE(Logged("Social network stand-in"));
    EXPECT_TRUE(Logged("Registering notification"));
    WinLevel();
    Tap("SandboxInterstitialAd/closeButton");
    Tap("checkGuessButton");
    Tap("BonusLevelOfferPopup/noThanksButton");

    WaitForStep(Step::ChooseAction);
    Tap("hammerButton");
    Wait(1);
    // The position of the first question mark in the board text is the socket's number: in "AB?"
    // it is Socket_2.
    Tap(fmt::format("Socket_{}", State()["level"]["board"].get<std::string>().find('?')));
    Wait(5);
    WinLevel();
    Tap("StreakSystemPrizeWindowPopup/noThanksButton");
    // back() needs a non-empty list, which the events of the first level have ensured by now.
    WaitFor("the milestone", [this] { return EventNames().back() == "c_adjust_event_success"; });
    Tap("Star_3");
    Tap("submitButton");

    // The match is exact, so an event that is repeated, missing or out of place fails it.
    EXPECT_THAT(EventNames(),
                testing::ElementsAre("c_adj_Organic", "c_adjust_attribution", "c_notif_allow_android", "c_start_level",
                                     "c_ad_interstitial", "c_complete_level", "c_skip_bonus_level", "c_start_level",
                                     "c_boosteruse_crush", "c_complete_level", "c_adjust_event_success", "c_rate"));
    EXPECT_THAT(folder.Read("analytics.jsonl"), testing::HasSubstr(R"("EventToken":"k3tm7v")"));
}

// The developers' option makes the counter in the menu, where it outlives the level.
TEST_F(Reporting, PlayTimeCountsTheLevelOnlyWhicheverWayItIsLeft) {
    PrepareLevelsPlayed();
    StartToMenu();
    core::PlayerRecord().SetCurrentStreakPointIdx(1);
    Game().Debug("IncreaseTotalPlayedDuration_5mn");
    StartLevel();
    Wait(7);
    Game().Back();
    Tap("QuitLevelPopup/quitButtonLife");
    WaitForTappable("settingsButton");
    const int played = StoredPlayTime();
    // Five minutes from the debug option and the seven seconds waited in the level; the way in and
    // out may add more.
    EXPECT_GE(played, 300 + 7);
    // Far longer than the five seconds between stores, so a counter still running in the menu
    // would show in the stored value.
    Wait(30);
    EXPECT_EQ(StoredPlayTime(), played);
    EXPECT_EQ(core::TarvelTimer::Instance().SecondsPast(), played);

    StartLevel();
    WaitForCountBetweenStores();
    const int playedBeforeClosing = core::TarvelTimer::Instance().SecondsPast();
    EXPECT_GT(playedBeforeClosing, played);
    // Follows the reading at once, since any wait would let the counter move past the value
    // compared below.
    Quit();
    Prepare([&] { EXPECT_EQ(StoredPlayTime(), playedBeforeClosing); });
}

}  // namespace
}  // namespace quorvex::test
