/*
 * Runs the ad manager against two sandbox ad networks whose failures are chosen through JSON
 * settings, and checks which answer each request gets and whose ad fills the screen. A test
 * adjusts settings or options, starts the networks with StartAds, then asks through AskForRewarded
 * or AskForInterstitial. These collect each callback in a vector, so a missing answer fails the
 * match just as a doubled one does. Both go through SitThrough, which notes the showing network in
 * shownBy and then closes the ad.
 */
#include "services/ads/ads_test.h"

namespace quorvex::test {
namespace {

using platform::AdReport;
using services::AdManager;
using services::RewardedAdResult;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RewardedAdResult;

class AdManagerTest : public AdsTest {
protected:
    /// Every answer to one request, when whatever shows is closed.
    std::vector<RewardedAdResult> AskForRewarded(bool watched = true) {
        // The callback keeps a reference to this local, so each answer has to arrive within the
        // 5.5 seconds that SitThrough runs.
        std::vector<RewardedAdResult> answers;
        AdManager::Instance().ShowRewardedAd([&](RewardedAdResult result) { answers.push_back(result); });
        SitThrough(watched);
        return answers;
    }

    std::vector<bool> AskForInterstitial() {
        std::vector<bool> answers;
        AdManager::Instance().ShowInterstitial([&](bool shown) { answers.push_back(shown); });
        SitThrough(true);
        return answers;
    }

    // Reads the screen before closing it, since Close empties it. With no ad up, shownBy becomes
    // empty and Close does nothing. The five seconds afterwards leave room for late rewards and
    // for a replacement ad to load.
    void SitThrough(bool watched) {
        RunFor(0.5f);
        shownBy = screen->Showing();
        screen->Close(watched);
        RunFor(5);
    }

    std::string shownBy;
};

TEST_F(AdManagerTest, EveryRequestIsAnsweredOnceUnderEveryPairOfFailures) {
    struct Behaviour {
        std::string_view settings;
        // The rewarded answer when this network is tried last and no other can take over.
        RewardedAdResult asLastResort;
    };
    const Behaviour behaviours[] = {{"{}", Rewarded},
                                    {R"({"start": "never"})", NotLoaded},
                                    {R"({"load": "noFill"})", NotLoaded},
                                    {R"({"show": "fail"})", FailedToDisplay}};
    for (const Behaviour& first : behaviours) {
        for (const Behaviour& second : behaviours) {
            // Doubled braces are literal ones to fmt. A first network without fill and a working
            // second give {"mediationAds": {"load": "noFill"}, "fallbackAds": {}}.
            const auto sandbox =
                fmt::format(R"({{"mediationAds": {}, "fallbackAds": {}}})", first.settings, second.settings);
            SCOPED_TRACE(sandbox);
            // A new run for each of the 16 pairs, so no loaded ad or pending retry carries over
            // from the pair before.
            Launch(sandbox);
            StartAds();
            const bool firstWorks = first.asLastResort == Rewarded, secondWorks = second.asLastResort == Rewarded;
            const std::string network = firstWorks ? kMediation : secondWorks ? kFallback : "";

            // Twice, since an ad that was shown has to be replaced.
            for (int round = 0; round < 2; ++round) {
                EXPECT_THAT(AskForInterstitial(), ElementsAre(firstWorks || secondWorks));
                EXPECT_EQ(shownBy, network);
                // The first network's own reason is never reported once the second has been tried:
                // a first that fails to show and a second without fill give NotLoaded, not
                // FailedToDisplay.
                EXPECT_THAT(AskForRewarded(), ElementsAre(firstWorks ? Rewarded : second.asLastResort));
                EXPECT_EQ(shownBy, network);
            }
        }
    }
}

TEST_F(AdManagerTest, AnswersWithoutNetworksAndOfflineAndRecovers) {
    // Nothing has been started yet, and still a request is answered at once or soon after instead
    // of being left open.
    EXPECT_THAT(AskForRewarded(), ElementsAre(FailedToDisplay));
    EXPECT_THAT(AskForInterstitial(), ElementsAre(false));

    StartAds();
    // The connection goes after StartAds has given the ads time to load, so having been started is
    // not enough to get an ad offline.
    device->SetNetworkReachable(false);
    EXPECT_THAT(AskForRewarded(), ElementsAre(FailedToDisplay));
    EXPECT_THAT(AskForInterstitial(), ElementsAre(false));

    device->SetNetworkReachable(true);
    RunFor(20);
    EXPECT_THAT(AskForRewarded(), ElementsAre(Rewarded));
    EXPECT_EQ(shownBy, kMediation);
}

TEST_F(AdManagerTest, ClosingEarlyCancelsAndOnlyTheSecondNetworkWaitsForALateReward) {
    // Each row holds the settings, whether the ad is watched to its end, and the answer. The rows
    // without mediation fill hand the request to the fallback network. A reward that comes after
    // closing counts there, while from mediation the same delay gives Cancelled.
    const std::tuple<std::string_view, bool, RewardedAdResult> cases[] = {
        {"{}", false, Cancelled},
        {R"({"mediationAds": {"reward": "afterClose"}})", true, Cancelled},
        {R"({"mediationAds": {"load": "noFill"}})", false, Cancelled},
        {R"({"mediationAds": {"load": "noFill"}, "fallbackAds": {"reward": "afterClose"}})", true, Rewarded},
    };
    for (const auto& [sandbox, watched, result] : cases) {
        Launch(sandbox);
        StartAds();
        EXPECT_THAT(AskForRewarded(watched), ElementsAre(result)) << sandbox;
        // A cancelled ad must not be treated like a failed one, which would bring up the other
        // network's ad.
        EXPECT_EQ(screen->Showing(), "");
    }
}

TEST_F(AdManagerTest, RequestsDuringAnAdDoNotTakeItsReward) {
    std::vector<RewardedAdResult> first, others;
    AdManager& ads = StartAds();
    ads.ShowRewardedAd([&](RewardedAdResult result) { first.push_back(result); });
    for (int i = 0; i < 2; ++i) {
        // The first second lets the first ad come up, so both later requests meet an occupied
        // screen.
        RunFor(1);
        ads.ShowRewardedAd([&](RewardedAdResult result) { others.push_back(result); });
    }
    SitThrough(true);
    EXPECT_THAT(first, ElementsAre(Rewarded));
    EXPECT_THAT(others, ElementsAre(FailedToDisplay, FailedToDisplay));
}

TEST_F(AdManagerTest, FailedLoadsWaitTwiceAsLongEachTimeUpToTheirCap) {
    constexpr auto kNoFill = R"({"mediationAds": {"load": "noFill"}, "fallbackAds": {"load": "noFill"}})";
    Launch(kNoFill);
    options.adManagerSettings.amazonAppId.clear();
    std::map<std::string, std::vector<double>> failures;
    // Failures are stamped with real time, because the test stops game time below and scaled
    // stamps would all be equal.
    const auto record = [&failures, &clock = app->clock](const AdReport& report) {
        if (report.kind == AdReport::Kind::LoadFailed) failures[report.unit.id].push_back(clock.RealTime());
    };
    // Turns the failure times of one unit into whole seconds between them: failures at 0, 2.02 and
    // 6.05 give 2 and 4. Cutting the fraction hides the frame or so by which a retry is late.
    // Fewer than two failures give an empty list.
    const auto waitsOf = [&](const std::string& unit) {
        std::vector<int> waits;
        const auto& times = failures[unit];
        for (std::size_t i = 1; i < times.size(); ++i) waits.push_back(static_cast<int>(times[i] - times[i - 1]));
        return waits;
    };
    // Listening has to begin after Launch, which provides new networks, and before StartAds, or
    // the first failures would be missed.
    Service<platform::MediationNetwork>().AddListener(record);
    Service<platform::FallbackNetwork>().AddListener(record);
    // With game time stopped, the retries below can only come if their waits follow real time.
    app->clock.timeScale = 0;
    StartAds();
    // Together with the two seconds in StartAds this makes 193.5 seconds. Both expected series add
    // up to 190: 2+4+8+16 and five times 32, or 2+4+8+16+32 and twice 64. The spare 3.5 seconds
    // absorb late frames, and the next retry is far beyond the end.
    RunFor(191.5f);

    for (const auto* unit :
         {"mediation-banner", "mediation-interstitial", "mediation-rewarded", "fallback-interstitial"}) {
        EXPECT_THAT(waitsOf(unit), ElementsAre(2, 4, 8, 16, 32, 32, 32, 32, 32)) << unit;
    }
    for (const auto* unit : {"fallback-banner", "fallback-rewarded-1"}) {
        EXPECT_THAT(waitsOf(unit), ElementsAre(2, 4, 8, 16, 32, 64, 64)) << unit;
    }

    SetSandbox("{}");
    // One second more than the interstitial's 32-second cap, so its pending retry falls in this
    // stretch and succeeds.
    RunFor(33);
    SetSandbox(kNoFill);
    failures.clear();
    // Using up the loaded interstitial makes its replacement fail. The retry after 2 seconds fits
    // into the 5.5 seconds run here, but the next one, 4 seconds later, does not, so exactly one
    // wait is recorded.
    AskForInterstitial();
    EXPECT_THAT(waitsOf("mediation-interstitial"), ElementsAre(2)) << "a success starts the count again";
}

TEST_F(AdManagerTest, AWantedBannerShowsWhenItLoadsAndTheMediationNetworksWins) {
    Launch(R"({"mediationAds": {"load": "noFill"}})");
    // Asked for before the networks are started: the wish has to be kept until a banner loads.
    AdManager::Instance().ShowBanner();
    AdManager& ads = StartAds();
    EXPECT_THAT(screen->Banners(), ElementsAre(kFallback));

    SetSandbox("{}");
    // Long enough for the mediation banner to be retried and loaded. It then replaces the fallback
    // one, so a single banner remains.
    RunFor(3);
    EXPECT_THAT(screen->Banners(), ElementsAre(kMediation));

    ads.HideBanner();
    RunFrames();
    EXPECT_THAT(screen->Banners(), IsEmpty());

    ads.DestroyBanner();
    ads.ShowBanner();
    // Hidden again before any time has run, so the banner finishes loading with nobody wanting it.
    ads.HideBanner();
    RunFor(1);
    EXPECT_THAT(screen->Banners(), IsEmpty()) << "hiding drops the wish";
    // No frames run before the check: the banner was loaded while hidden and appears at once.
    ads.ShowBanner();
    EXPECT_THAT(screen->Banners(), ElementsAre(kMediation));
}

TEST_F(AdManagerTest, SwitchedOffFormatsAndBadIdsAreLoggedAndSkipped) {
    options.shouldLoadBannerViewGetter = [] { return false; };
    // Without these ids mediation has no full-screen ads, so both requests below fall to the
    // fallback network.
    options.adManagerSettings.maxInterstitialAdUnitId = options.adManagerSettings.maxRewardedAdUnitId = "";
    // Positions count from zero: 1 is empty and 2 repeats "a", which leaves "a" and "b", hence the
    // size of 2 in the log.
    options.adManagerSettings.adMobRewardedAdUnitIds = {"a", "", "a", "b"};
    StartAds().ShowBanner();
    EXPECT_THAT(screen->Banners(), IsEmpty());
    EXPECT_THAT(AskForInterstitial(), ElementsAre(true));
    EXPECT_THAT(AskForRewarded(), ElementsAre(Rewarded));
    EXPECT_EQ(shownBy, kFallback);
    for (const auto* line : {"MaxAdManager --> InitializeBannerAds() --> InitializeBannerView is : False",
                             "MaxAdManager --> ShowInterstitial() --> MaxInterstitialAdUnitId is : !",
                             "1. Element is EMPTY!!!", "2. Element is used BEFORE!!!", "Rewarded IDs Size : 2"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }
}

TEST_F(AdManagerTest, ARequestForASwitchedOffInterstitialSaysWhyNoneCame) {
    bool wanted = false;
    options.shouldLoadInterstitialGetter = [&] { return wanted; };
    StartAds();
    wanted = true;
    // Drops what the start logged, so both lines expected below must have been written by the
    // request itself.
    logLines.clear();
    EXPECT_THAT(AskForInterstitial(), ElementsAre(false));
    EXPECT_TRUE(Logged("MaxAdManager --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False"));
    EXPECT_TRUE(Logged("AdMobManager --> RequestInterstitialAd() --> AdmobInitializeInterstitial is : False"));
}

TEST_F(AdManagerTest, ReportsRevenueWithTheWinningBidderAndSurvivesFailingAnalytics) {
    Object listener;
    int paid = 0;
    StartAds().MaxAdRevenuePaid.Subscribe(listener, [&] { ++paid; });
    std::vector<platform::AnalyticsParameter> sent;
    // The calls are taken in order: the interstitial's parameters are saved, and the rewarded ad's
    // call throws.
    EXPECT_CALL(*analytics, LogEvent("ad_impression", testing::_))
        .WillOnce(testing::SaveArg<1>(&sent))
        .WillOnce(testing::Throw(std::runtime_error("refused")));

    AskForInterstitial();
    EXPECT_THAT(AskForRewarded(), ElementsAre(Rewarded));
    // Has to stop the test on failure, since the next line indexes into the vector.
    ASSERT_EQ(sent.size(), 6U);
    EXPECT_EQ(std::get<std::string>(sent[1].value), "Sandbox Bidder");
    // Both ads are counted, so the exception from analytics kept neither the reward nor the
    // revenue event from arriving.
    EXPECT_EQ(paid, 2);
    EXPECT_TRUE(Logged("AdManager --> OnMaxAdRevenuePaid() --> refused"));
}

}  // namespace
}  // namespace quorvex::test
