/*
 * Plays the running app through ads and consent, and judges it by the screen, the promises, the
 * analytics file and the log. A scenario writes its configuration files first, starts the app and
 * waits for the menu, then taps the sandbox ads and forms as a player would. Starting again within
 * one test shows what was remembered from the run before. Waits run in real seconds, while the
 * pauses between interstitials are counted in game time.
 */
#include <fstream>
#include <sstream>

#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "scenarios/scenario.h"
#include "scenes/consent/consent_screens.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/my_ad_manager.h"
#include "services/consent/tarvel_gdpr_manager.h"

namespace quorvex::test {
namespace {

using services::MyAdManager;
using services::RewardedAdResult;
using services::TarvelGdprManager;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsScenario : public Scenario {
protected:
    // The stream is a temporary, so the file is closed and complete before the next statement
    // runs.
    void Write(std::string_view file, std::string_view json) { std::ofstream(folder.Path() / file) << json; }
    std::string Analytics() {
        return (std::ostringstream() << std::ifstream(folder.Path() / "analytics.jsonl").rdbuf()).str();
    }

    static bool InMenu() { return App().scenes.FindScene("MainMenu") != nullptr; }
    static MyAdManager& Ads() { return *MyAdManager::Instance(); }

    // Needs both the menu and the ads, so it suits just those scenarios in which consent does not
    // hold the start back.
    void StartWithAds() {
        Start();
        WaitFor("the ads", [] { return InMenu() && Ads().IsAdsInitialized(); });
        Wait(1);
    }

    /// Asks for an interstitial, and closes it if it comes.
    bool GetsInterstitial() {
        // A refusal resolves the promise within the call, so one that is still open means an ad is
        // on the screen and has to be closed.
        const Promise<bool> answer;
        MyAdManager::ShowInterstitial(MyAdManager::InterstitialAdType::main_level_end, answer);
        const bool shown = !answer.IsResolved();
        if (shown) Tap("SandboxInterstitialAd/closeButton");
        WaitFor("the answer", [&] { return answer.IsResolved(); });
        EXPECT_FALSE(services::AppOpenAdManager::IsWatchingAds());
        return shown;
    }

    RewardedAdResult WatchRewardedAd(std::string_view button) {
        const Promise<RewardedAdResult> answer;
        MyAdManager::ShowRewardedAd(MyAdManager::RewardedAdType::NotEnoughGemPopup, answer);
        // Read while the ad is open and compared after the answer, to show that the game's clock
        // hardly moved in between.
        const double gameTime = App().clock.GameTime();
        Tap(fmt::format("SandboxRewardedAd/{}", button));
        WaitFor("the answer", [&] { return answer.IsResolved(); });
        EXPECT_LT(App().clock.GameTime() - gameTime, 0.5) << "the game stands still behind an ad";
        return *answer.Peek();
    }

    // Runs one real second at the given speed: 118 makes about 118 seconds of game time pass. The
    // normal speed is restored at the end.
    void PassGameTime(float seconds) {
        App().clock.timeScale = seconds;
        Wait(1);
        App().clock.timeScale = 1;
    }

    void AddPrivacyButton() {
        scenes::BuildPrivacySettingsButton(
            scenes::kit::Layer(App().scenes.Persistent(), "Test", scenes::kit::order::kFlyingCurrency));
        Wait(0.5);
    }
};

TEST_F(AdsScenario, InterstitialsKeepTheirCapWhichAPaidRewardRestarts) {
    StartWithAds();
    // Four levels are one too few, and the fifth brings the first interstitial.
    flow::LevelLoader::SetTotalMainLevelsPlayed(4);
    EXPECT_FALSE(GetsInterstitial());
    flow::LevelLoader::SetTotalMainLevelsPlayed(5);
    EXPECT_TRUE(GetsInterstitial());
    // The cap lies between the two steps: 118 seconds are too early, and about 121 are enough.
    PassGameTime(118);
    EXPECT_FALSE(GetsInterstitial());
    PassGameTime(3);
    // Closing the ad early earns nothing, so it must not restart the wait, and the interstitial
    // that is due still comes.
    EXPECT_EQ(WatchRewardedAd("closeButton"), RewardedAdResult::Cancelled);
    EXPECT_THAT(Analytics(), testing::Not(HasSubstr("c_ad_rewarded")));
    EXPECT_TRUE(GetsInterstitial());

    PassGameTime(121);
    // An interstitial is due again here, but the reward that was earned restarts the wait and
    // holds it back.
    EXPECT_EQ(WatchRewardedAd("confirmButton"), RewardedAdResult::Rewarded);
    EXPECT_FALSE(GetsInterstitial());
    EXPECT_THAT(Analytics(), AllOf(HasSubstr("main_level_end"), HasSubstr("NotEnoughGemPopup")));

    PassGameTime(121);
    // Enough time has passed once more, so the refusal comes from the test parameters.
    flow::GameManager::TestParameters() = {.TestMode = true, .noInterstitial = true};
    EXPECT_FALSE(GetsInterstitial());
}

TEST_F(AdsScenario, TheBannerFollowsTheLevelsBelowTheNotchUntilAdsAreRemoved) {
    using flow::GameStates;
    Write("remote_config.json", R"({"FIRST_INTERSTITIAL_LEVEL_AND": 0})");
    options.host.notchPixels = 40;
    StartWithAds();
    flow::IStateHandler& policy = Ads();
    // Reports the state changes straight to the ad manager, leaving first and entering second,
    // without playing any level.
    const auto showsBannerIn = [&](GameStates state) {
        policy.OnGameStateExit(GameStates::None, state, nullptr);
        policy.OnGameStateEnter(GameStates::None, state, nullptr);
        Wait(0.1);
        return Shows("bannerButton");
    };
    ASSERT_TRUE(showsBannerIn(GameStates::MainLevel));
    EXPECT_TRUE(MyAdManager::IsBannerON());
    // The banner has to begin below the 40 pixels of the notch.
    EXPECT_GE(Game().Find("bannerButton")->rect.min.y, 40);
    EXPECT_FALSE(showsBannerIn(GameStates::MainMenu));
    EXPECT_FALSE(MyAdManager::IsBannerON());
    EXPECT_TRUE(showsBannerIn(GameStates::BonusLevel));

    // From here on the banner, the interstitial and the ad on return must all stay away. A
    // rewarded ad still plays, since the player asks for it.
    core::PlayerData::EncryptedDataContainerInstance().SetAdsRemoved(true);
    EXPECT_FALSE(showsBannerIn(GameStates::MainLevel));
    EXPECT_FALSE(GetsInterstitial());
    Game().Pause(200);
    Wait(0.5);
    EXPECT_FALSE(Shows("adButton"));
    EXPECT_EQ(WatchRewardedAd("confirmButton"), RewardedAdResult::Rewarded);
}

TEST_F(AdsScenario, TheStandInsFollowTheLanguage) {
    StartWithAds();
    Ads().ShowBanner();
    // Switched while the banner is showing, so its caption has to change in place.
    core::LocalizationManager::SetCurrentLanguage(core::TarvelLocalizationLanguages::Turkish);
    Wait(0.1);
    EXPECT_EQ(TextOf("bannerButton/caption"), "REKLAM");

    MyAdManager::ShowRewardedAd(MyAdManager::RewardedAdType::NotEnoughGemPopup);
    WaitForTappable("SandboxRewardedAd/confirmButton");
    EXPECT_EQ(TextOf("countdownText"), "Ödül kazanıldı");
    EXPECT_THAT(Overflowing(), IsEmpty());
}

TEST_F(AdsScenario, AReturnShowsAnAppOpenAdUnlessTheBannerLedAway) {
    StartWithAds();
    Ads().ShowBanner();
    // The tap on the banner excuses one return from an ad. The second pause, with no tap before
    // it, brings the ad up.
    Tap("bannerButton");
    Wait(6);
    Game().Pause(200);
    Wait(0.5);
    EXPECT_FALSE(Shows("adButton"));
    Game().Pause(200);
    Tap("SandboxAppOpenAd/closeButton");
    Wait(0.5);
    EXPECT_THAT(Analytics(), HasSubstr("c_ad_openads_onresume_total"));
}

TEST_F(AdsScenario, RefusedConsentLeadsToTheMenuWithoutAdsAndCanBeGivenLater) {
    Write("sandbox.json", R"({"consent": {"region": "eea"}})");
    Start();
    // The form holds the start: three seconds on, the menu has still not opened.
    Wait(3);
    EXPECT_FALSE(InMenu());
    EXPECT_THAT(Overflowing(), IsEmpty());
    Tap("SandboxConsentForm/closeButton");
    WaitFor("the menu", InMenu);
    // A refusal means that the ads are not even asked to start.
    EXPECT_FALSE(Ads().IsInitRequested());

    AddPrivacyButton();
    Tap("privacySettingsButton");
    Tap("SandboxConsentForm/confirmButton");
    Wait(0.1);
    // Consent given from the menu is remembered, so this new start goes through to the ads without
    // a form.
    StartWithAds();
    EXPECT_TRUE(Logged("==> Default"));
}

TEST_F(AdsScenario, AFailedConsentStepStartsTheAdsAndOnlyOnce) {
    // Each round breaks a different step, first the update and then the form, and the ads have to
    // start in both.
    for (const auto* fault : {"update", "form"}) {
        Write("sandbox.json", fmt::format(R"({{"consent": {{"region": "eea", "{}": "fail"}}}})", fault));
        StartWithAds();
    }
    EXPECT_TRUE(Logged("==> TarvelGdprManager FormError: "));
    EXPECT_TRUE(Logged("==> LoadAndShowConsentFormIfRequired FormError: "));

    Game();
    int restarts = 0;
    // Consent has been settled already, so a second call must not run the callback.
    TarvelGdprManager::Instance().Init([&] { ++restarts; });
    AddPrivacyButton();
    Wait(1);
    EXPECT_EQ(restarts, 0);
    EXPECT_FALSE(Shows("privacySettingsButton"));
}

TEST_F(AdsScenario, TheNoticeFitsInEveryLanguageAndItsSwitchReachesTheNetwork) {
    Write("sandbox.json", R"({"geolocation": {"country": "US", "region": "California"}})");
    // Turkish comes last on purpose for the steps after the loop, which go on in the app started
    // with it. It is also the one language here whose title must read "Welcome!".
    for (const auto* language : {"cs", "fr", "de", "id", "it", "pl", "pt", "ru", "es", "vi", "tr"}) {
        options.locale = language;
        Start();
        Wait(1);
        TarvelGdprManager::OpenCustomGdpr();
        Wait(0.1);
        EXPECT_THAT(Overflowing(), IsEmpty()) << language;
        EXPECT_EQ(TextOf("CustomGdpr/title") == "Welcome!", options.locale == "tr");
    }
    TarvelGdprManager::CloseCustomGdpr();
    WaitFor("the menu", InMenu);
    AddPrivacyButton();
    Tap("privacySettingsButton");
    Tap("doNotSellToggle");
    Tap("acceptButton");
    EXPECT_FALSE(Shows("doNotSellToggle"));
    // Accepting closes the notice but does not reach the network in the running app; the next
    // start passes the choice on.
    EXPECT_FALSE(Logged("do not sell true"));
    StartWithAds();
    EXPECT_TRUE(Logged("do not sell true"));
}

}  // namespace
}  // namespace quorvex::test
