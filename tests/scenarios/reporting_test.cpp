#include <sstream>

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
    Tap(fmt::format("Socket_{}", State()["level"]["board"].get<std::string>().find('?')));
    Wait(5);
    WinLevel();
    Tap("StreakSystemPrizeWindowPopup/noThanksButton");
    WaitFor("the milestone", [this] { return EventNames().back() == "c_adjust_event_success"; });
    Tap("Star_3");
    Tap("submitButton");

    EXPECT_THAT(EventNames(),
                testing::ElementsAre("c_adj_Organic", "c_adjust_attribution", "c_notif_allow_android", "c_start_level",
                                     "c_ad_interstitial", "c_complete_level", "c_skip_bonus_level", "c_start_level",
                                     "c_boosteruse_crush", "c_complete_level", "c_adjust_event_success", "c_rate"));
    EXPECT_THAT(folder.Read("analytics.jsonl"), testing::HasSubstr(R"("EventToken":"k3tm7v")"));
}

}  // namespace
}  // namespace quorvex::test
