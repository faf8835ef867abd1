/*
 * Checks when an app open ad appears, both at launch and on return from the background.
 * StartAppOpenAds starts the ad networks and then the manager, with a 6-hour launch interval, a
 * 150-second cooldown on returns and a 5-second limit for short absences. The tests then move the
 * clock while the app is paused, or shift the calendar between runs, and look at the screen.
 */
#include "services/ads/app_open_ad_manager.h"

#include "services/ads/ads_test.h"

namespace quorvex::test {
namespace {

using services::AppOpenAdManager;
using testing::ElementsAre;

class AppOpenAdTest : public AdsTest {
protected:
    void StartAppOpenAds() {
        StartAds();
        AppOpenAdManager::Init({
            .shouldShowOnStartGetter = [this] { return onStart; },
            .onStartShowIntervalInHoursGetter = [] { return 6; },
            .onResumeShowIntervalInSecondsGetter = [] { return 150; },
            .safeExitIntervalInSecondsGetter = [] { return 5; },
            .logFirebaseEventAction = [this](std::string_view name) { events.emplace_back(name); },
        });
    }

    bool ClosesAnAd() {
        RunFor(0.5f);
        // Noted before Close empties the screen. The half seconds around it let an ad come up and
        // its closing be handled.
        const bool shown = !screen->Showing().empty();
        screen->Close(true);
        RunFor(0.5f);
        return shown;
    }

    bool ShowsAdAfterLeaving(double seconds) {
        app->SetPaused(true);
        // Skipped between the two pauses, so the time counts as absence.
        app->clock.Skip(seconds);
        app->SetPaused(false);
        return ClosesAnAd();
    }

    bool onStart = false;
    std::vector<std::string> events;
};

TEST_F(AppOpenAdTest, AReturnShowsAnAdOutsideTheCooldownUnlessItIsQuickOrTheAdIsStale) {
    StartAppOpenAds();
    EXPECT_FALSE(ClosesAnAd());
    EXPECT_FALSE(ShowsAdAfterLeaving(140)) << "the cooldown counts from the launch";
    // Brings the time since launch past 150 seconds, so only the shortness of the next absence, 4
    // seconds against 5, holds the ad back.
    RunFor(10);
    EXPECT_FALSE(ShowsAdAfterLeaving(4));
    EXPECT_TRUE(ShowsAdAfterLeaving(6));
    EXPECT_THAT(events, ElementsAre("c_ad_openads_onresume_total", "c_ad_openads_impression_total"));
    // Counted from the ad just shown: about 141 seconds are too few, and the next 10 bring it past
    // 150.
    EXPECT_FALSE(ShowsAdAfterLeaving(140));
    EXPECT_TRUE(ShowsAdAfterLeaving(10));
    // Far beyond the cooldown, so it is the ad's age of over four hours that rules it out.
    EXPECT_FALSE(ShowsAdAfterLeaving(4 * 3600 + 1));
    EXPECT_TRUE(Logged("App open ad cannot be shown!"));
}

TEST_F(AppOpenAdTest, ASafeExitSparesOneReturnAndARunningAdAll) {
    StartAppOpenAds();
    RunFor(1);
    AppOpenAdManager::SetSafeExit(5);
    RunFor(5.1f);
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());

    AppOpenAdManager::SetSafeExit(5);
    // Zero sets no time limit. The earlier call's 5 seconds run out during the next six and must
    // not end this one.
    AppOpenAdManager::SetSafeExit(0);
    RunFor(6);
    AppOpenAdManager::SetWatchingAdsStatus(true);
    // The running ad blocks this return without using up the safe exit, which then spares the next
    // return and no more.
    EXPECT_FALSE(ShowsAdAfterLeaving(200));
    AppOpenAdManager::SetWatchingAdsStatus(false);
    EXPECT_FALSE(ShowsAdAfterLeaving(200));
    EXPECT_TRUE(ShowsAdAfterLeaving(200));
}

TEST_F(AppOpenAdTest, TheColdStartAdKeepsItsIntervalAcrossRuns) {
    constexpr auto kKey = "com.tarvel.appOpenAd.lastShownDate";
    onStart = true;
    const auto showsAtLaunchAfter = [&](std::chrono::hours time, std::string_view sandbox = "{}") {
        app->clock.ShiftCalendar(time);
        Launch(sandbox);
        StartAppOpenAds();
        return ClosesAnAd();
    };
    app->preferences.SetString(kKey, "not a date");
    EXPECT_FALSE(showsAtLaunchAfter(0h, R"({"fallbackAds": {"show": "fail"}})"));
    // An ad that failed to show leaves the stored date alone, so the next launch may try again.
    EXPECT_EQ(app->preferences.GetString(kKey), "not a date");
    EXPECT_TRUE(showsAtLaunchAfter(5h));
    // Runs begin at 09:00, and 5 hours later makes 14:00. The last digit of the seconds stays open
    // because starting takes a few.
    EXPECT_THAT(app->preferences.GetString(kKey), testing::StartsWith("03/02/2026 14:00:0"));
    EXPECT_FALSE(showsAtLaunchAfter(5h));
    // Adds up to 6 hours since the ad, as the refused launch did not move the stored date.
    EXPECT_TRUE(showsAtLaunchAfter(1h));
}

}  // namespace
}  // namespace quorvex::test
