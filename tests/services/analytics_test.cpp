/*
 * Checks the text of the analytics events that the loggers and the attribution and social
 * controllers produce. The fixture starts a run with analytics in place, a test logs or configures
 * something, and TakeEvents hands over what was sent so far as one line of text per event. Events
 * can wait for analytics, so several tests call StartAnalytics only after checking that nothing
 * went out early. Preferences outlast a relaunch, which is how the tests look at behaviour across
 * runs.
 */
#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "platform/sandbox/reporting/sandbox_attribution.h"
#include "platform/sandbox/reporting/sandbox_social_network.h"
#include "services/analytics/adjust_controller.h"
#include "services/analytics/facebook_controller.h"
#include "services/analytics/firebase_events_logger.h"
#include "services/reporting_test.h"

namespace quorvex::services {
namespace {

using Logger = FirebaseEventsLogger;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class AnalyticsTest : public test::ReportingTest {
protected:
    AnalyticsTest() { RelaunchWithAnalytics(); }

    // The relaunch has to come first, because the services and the controller belong to the new
    // run. The second at the end gives the attribution time to arrive.
    void RelaunchWithAttribution() {
        RelaunchWithAnalytics();
        Provide<platform::Attribution>(std::make_shared<platform::SandboxAttribution>());
        NewNode().Add<AdjustController>({.appToken = "test"});
        RunFor(1);
    }
};

TEST_F(AnalyticsTest, EventsCarryTheirParametersInOrderAsText) {
    // Feeds the events that take no count of their own: 7 becomes "tp_00007", padded to five
    // digits. The first event passes 123456 itself, and the longer number is kept whole.
    App().preferences.SetInt("total_levels_played", 7);
    Logger::LogCompleteMainLevelFirebaseEvent(true, 123456, "m0012", 95, 4500, 0, 2);
    // The last argument is the player's verdict: -1 sets dislike to 1, while the 0 in the call
    // above sets none_like.
    Logger::LogCompleteBonusFirebaseEvent(false, "b0003", 40, -1);
    // The Time booster is reported as "secondchance", so the event name cannot be derived from the
    // enumerator.
    Logger::LogBoosterUsage(core::Booster::BoosterType::Time, "m0012");
    Logger::LogRewardedAdWatchedFirebaseEvent(RewardedAdType::DoubleStreakPrize, "m0012");
    Logger::LogFirebaseEvent("c_notif_allow_android");

    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(R"(c_complete_level win_condition_true="1" win_condition_false="0" total_level_played="tp_123456")"
                    R"( level_ID="m0012" duration_in_seconds="95" score="4500" like="0" none_like="1" dislike="0")"
                    R"( difficulty="2")",
                    R"(c_complete_bonus_level win_condition_true="0" win_condition_false="1")"
                    R"( total_level_played="tp_00007" level_ID="b0003" duration_in_seconds="40" like="0")"
                    R"( none_like="0" dislike="1")",
                    R"(c_boosteruse_secondchance level_ID="m0012" total_level_played="tp_00007")",
                    R"(c_ad_rewarded rewarded_type="DoubleStreakPrize" level_ID="m0012" total_level_played="tp_00007")",
                    "c_notif_allow_android"));
}

TEST_F(AnalyticsTest, NamesKeepTheLanguageOfTheRunsFirstEvent) {
    Logger::LogFirebaseEvent("first");
    // Changed after the first event, so the rest of this run keeps its names without a suffix. The
    // first event of the next run picks up "_tr", on its name and on difficulty but not on the
    // other two parameters.
    core::LocalizationManager::SetCurrentLanguage(core::TarvelLocalizationLanguages::Turkish);
    Logger::LogSkipBonusFirebaseEvent();
    RelaunchWithAnalytics();
    Logger::LogStartMainLevelFirebaseEvent("m0001", 1);

    EXPECT_THAT(TakeEvents(),
                ElementsAre("first", StartsWith("c_skip_bonus_level "),
                            R"(c_start_level_tr total_level_played="tp_00000" level_ID="m0001" difficulty_tr="1")"));
}

TEST_F(AnalyticsTest, AnAttributionWaitsForAnalyticsAndIsSentAgainOnlyWhenItChanges) {
    // The network name loses "Installs" and its spaces in the event name but stays whole as a
    // parameter. The cost is sent in thousandths and cut, not rounded: 1.2349 gives 1234.
    Configure(R"({"attribution": {"network": "Some Network Installs", "costAmount": 1.2349}})");
    RelaunchWithAttribution();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    StartAnalytics();
    EXPECT_THAT(TakeEvents(), ElementsAre("c_adj_SomeNetwork", AllOf(HasSubstr(R"( network="Some Network Installs")"),
                                                                     HasSubstr(" costAmount=1234 "))));

    // The same attribution arrives in a new run and stays unsent, so what was last sent is
    // remembered between runs.
    RelaunchWithAttribution();
    StartAnalytics();
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Configure(R"({"attribution": {"network": "Other"}})");
    RelaunchWithAttribution();
    StartAnalytics();
    // The settings name no cost this time, which is sent as 0.
    EXPECT_THAT(TakeEvents(), ElementsAre("c_adj_Other", HasSubstr(" costAmount=0 ")));
}

TEST_F(AnalyticsTest, AFailingServiceTroublesNobodyAndTheAttributionIsSentAtTheNextStart) {
    // Analytics fails while the attribution is waiting to be sent. It must not be marked as sent
    // then, or the next run would keep quiet about it.
    Configure(R"({"analytics": {"fails": true}})");
    RelaunchWithAttribution();
    StartAnalytics();
    EXPECT_NO_THROW(Logger::LogRateUsCompletedFirebaseEvent(5));

    Configure("{}");
    RelaunchWithAttribution();
    StartAnalytics();
    // With empty settings the sandbox reports the network as "Organic".
    EXPECT_THAT(TakeEvents(), ElementsAre("c_adj_Organic", StartsWith("c_adjust_attribution ")));
}

TEST_F(AnalyticsTest, AMilestoneNeedsItsExactLevelAndEnoughPlayTime) {
    RelaunchWithAttribution();
    const auto complete = [this](int level, float seconds) {
        // The 60 is seconds per level: level 10 needs 10 * 60 = 600, so 599 is too little and 600
        // is just enough. Level 11 is no milestone, however long the play time.
        AdjustController::TrackLevelCompleteAdjustEvent(level, seconds, 60);
        RunFor(1);
        return TakeEvents();
    };
    EXPECT_THAT(complete(10, 599), IsEmpty());
    EXPECT_THAT(complete(11, 9999), IsEmpty());
    EXPECT_THAT(complete(10, 600), ElementsAre(AllOf(StartsWith("c_adjust_event_success"), HasSubstr("k3tm7v"))));

    // Applies to the running app without a relaunch. Level 20 reaches its 1200 seconds exactly, so
    // the event is tried and its failure reported.
    Configure(R"({"attribution": {"eventsFail": true}})");
    EXPECT_THAT(complete(20, 1200), ElementsAre(StartsWith("c_adjust_event_failure")));

    core::PlayerData::EncryptedDataContainerInstance().SetIsPlayPass(true);
    // With the play pass, level 35 is logged as being sent, yet neither a success nor a failure
    // event follows.
    EXPECT_THAT(complete(35, 9999), IsEmpty());
    EXPECT_TRUE(Logged("Sending adjust level event: c_0035_game_completed"));
}

TEST_F(AnalyticsTest, TheSocialStartAnswersEvenWhenItFailsAndCanBeTriedAgain) {
    Provide<platform::SocialNetwork>(std::make_shared<platform::SandboxSocialNetwork>());
    int answers = 0;
    // Counts answers, not successes: the failed start and the later good one each add one, which
    // makes the 2 expected at the end.
    FacebookController::OnFacebookInitialized().Subscribe(App().lifetime, [&] { ++answers; });

    Configure(R"({"social": {"startFails": true}})");
    FacebookController::InitializeFacebookSdk();
    RunFor(1);
    EXPECT_TRUE(Logged("Failed to Initialize"));
    EXPECT_FALSE(Logged("the game was opened"));

    Configure("{}");
    // A failed start must not block this second call in the same run.
    FacebookController::InitializeFacebookSdk();
    RunFor(1);
    EXPECT_TRUE(Logged("the game was opened"));
    EXPECT_EQ(answers, 2);
}

}  // namespace
}  // namespace quorvex::services
