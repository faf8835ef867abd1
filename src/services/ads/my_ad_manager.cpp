/*
 * Carries out the game's ad rules and passes the allowed requests to the `AdManager` facade.
 * `Init` subscribes once, runs the consent step, and from its callback starts the networks, whose
 * events set the flags that gate the banner. Game state changes then turn the banner on and off.
 * Both kinds of full-screen ad mark the player as watching, which holds back the app-open ad, and
 * both can restart the same interstitial cap.
 */
#include "services/ads/my_ad_manager.h"

#include "core/config/constants.h"
#include "core/connectivity/internet_connection_checker.h"
#include "core/player/player_record.h"
#include "core/ui/top_banner.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "services/ads/ad_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/analytics/firebase_events_logger.h"
#include "services/consent/tarvel_gdpr_manager.h"

namespace quorvex::services {
namespace {

using core::Constants;
using flow::GameStates;
using platform::AdReport;

constexpr int kSafeExitSeconds = 5;

// Kept in a slot rather than in the manager, so the static functions can use it without an
// instance.
struct InterstitialCap {
    /// In game time. It starts a whole cap in the past, so that the first ad of a run need not wait.
    double lastInterstitialShownTime = -Constants::INTERSTITIAL_CAP_IN_SECONDS();
};

void RestartInterstitialCap() {
    Slot<InterstitialCap>().lastInterstitialShownTime = App().clock.GameTime();
}

// Handed on as a function, not as a value, so a later purchase counts the next time it is asked.
bool AdsAreWanted() {
    return !core::PlayerRecord().AdsRemoved();
}

void InitAppOpenAds() {
    // An interval of 0 hours does not hold the start ad back, since the present is not earlier
    // than the last showing unless the clock was set back.
    AppOpenAdManager::Init({
        .shouldShowAppOpenAdGetter = AdsAreWanted,
        .shouldShowOnStartGetter = Constants::OPEN_ADS_USE_ON_START,
        .shouldShowOnResumeGetter = Constants::OPEN_ADS_USE_ON_RESUME,
        .onStartShowIntervalInHoursGetter = [] { return 0; },
        .onResumeShowIntervalInSecondsGetter = Constants::OPEN_ADS_CAP,
        .safeExitIntervalInSecondsGetter = [] { return kSafeExitSeconds; },
        .logFirebaseEventAction = FirebaseEventsLogger::LogFirebaseEvent,
    });
}

void LogInterstitialReport(const AdReport& report) {
    using enum AdReport::Kind;
    // Kinds missing from this table are passed over without a log line; LoadFailed is handled
    // apart because it logs the error instead of the source.
    constexpr std::pair<AdReport::Kind, std::string_view> kEventNames[] = {
        {Displayed, "OnAdDisplayedEvent"}, {Closed, "OnAdHiddenEvent"},
        {Clicked, "OnAdClickedEvent"},     {Loaded, "OnAdLoadedEvent"},
        {Paid, "OnAdRevenuePaidEvent"},    {CreativeReviewed, "OnAdReviewCreativeIdGeneratedEvent"},
    };
    if (report.unit.format != platform::AdFormat::Interstitial) return;
    if (report.kind == LoadFailed) LogWarning("==> MyAdManager Ad Event {}", report.error);
    for (const auto& [kind, name] : kEventNames) {
        if (kind == report.kind) LogWarning("==> MyAdManager Interstitial {} _ {}", name, report.source);
    }
}

}  // namespace

MyAdManager::MyAdManager(AdManagerSettings settings)
    : SingletonBehaviour(core::kLongLivedManager), adManagerSettings(std::move(settings)) {}

void MyAdManager::OnInstanceCreate() {
    // Taken now, before a remote value can change the cap.
    Slot<InterstitialCap>();
    EnlistIntoStateHandlers();
}

void MyAdManager::Init() {
    LogWarning("==> MyAdManager Init Started...");
    MyAdManager* self = Instance().Get();
    if (!self) return;
    // `Init` runs again when the connection returns; the flag keeps these subscriptions from being
    // added twice.
    if (!std::exchange(self->subscribed, true)) self->SubscribeToAdEvents();
    // The consent step may answer after this object is gone, hence the `WhileAlive` wrapper around
    // the captured pointer.
    TarvelGdprManager::Instance().Init(WhileAlive(*self, [self] { self->InitAdManager(); }));
}

void MyAdManager::SubscribeToAdEvents() {
    core::PlayerRecord().OnAdsRemovedChanged.Subscribe(*this, [](bool removed) {
        if (removed) AdManager::Instance().HideBanner();
    });
    AdManager& facade = AdManager::Instance();
    facade.MaxAdInitialized.Subscribe(*this, [this] { isMaxInitialized = true; });
    facade.AdMobInitialized.Subscribe(*this, [this] { isAdmobInitialized = true; });
    // The app-open manager loads its first ad as soon as it is made, so it must wait until this
    // network has started.
    facade.AdMobInitialized.Subscribe(*this, InitAppOpenAds);
    Service<platform::MediationNetwork>().AddListener(LogInterstitialReport);
}

void MyAdManager::InitAdManager() {
    AdManager& facade = AdManager::Instance();
    // Subscribed before `facade.Init`, so an event raised during that call is not missed.
    facade.AdMobInitialized.Subscribe(*this, EnableSafeResume);
    // A click leads out of the game for an unknown time. The delay of 0 sets no time limit, so the
    // mark waits for the return, however late.
    facade.BannerAdClicked.Subscribe(*this, [] { AppOpenAdManager::SetSafeExit(0); });
    facade.Init({
        .adManagerSettings = adManagerSettings,
        .bannerPosition = AdManager::BannerPosition::TopCenter,
        .bannerBackgroundColor = Color::Clear(),
        .shouldLoadBannerViewGetter = AdsAreWanted,
        .shouldShowBannerViewGetter = AdsAreWanted,
        .shouldLoadInterstitialGetter = AdsAreWanted,
        .shouldShowInterstitialGetter = AdsAreWanted,
        .cmpDoNotSell = TarvelGdprManager::IsDoNotSell(),
    });
    isInitRequested = true;
}

bool MyAdManager::IsStartUpSettled() const {
    return isInitRequested || TarvelGdprManager::Instance().HasEndedWithoutAds();
}

bool MyAdManager::IsAdsInitialized() const {
    // The two flags stay set once raised, but the connection is asked about at every call, so the
    // answer can go back to false.
    return isMaxInitialized && isAdmobInitialized && core::InternetConnectionChecker::InternetConnectionON();
}

void MyAdManager::ShowBanner() {
    if (!IsAdsInitialized() || core::PlayerRecord().IsPlayPass() || core::PlayerRecord().IsVIP() ||
        core::PlayerRecord().AdsRemoved())
        return;
    AdManager::Instance().ShowBanner();
    // Set right after the request, without waiting for a banner to load, so it records the wish
    // and not what is on the screen.
    core::TopBanner::SetOn(true);
}

void MyAdManager::HideBanner() {
    if (!IsAdsInitialized()) return;
    AdManager::Instance().HideBanner();
    core::TopBanner::SetOn(false);
}

bool MyAdManager::IsBannerON() {
    return core::TopBanner::IsOn();
}

Event<bool>& MyAdManager::BannerONChangedEvent() {
    return core::TopBanner::Changed();
}

void MyAdManager::OnDebugConsoleVisibilityChanged(bool isVisible) {
    if (isVisible) HideBanner();
}

void MyAdManager::OnGameStateEnter(GameStates, GameStates toState, const flow::TransitionInfoPtr&) {
    // Entering either kind of level asks for the banner again; `ShowBanner` makes its own checks,
    // so none are needed here.
    if (toState == GameStates::MainLevel || toState == GameStates::BonusLevel) ShowBanner();
}

void MyAdManager::OnGameStateExit(GameStates, GameStates toState, const flow::TransitionInfoPtr&) {
    // Only a move to the main menu hides the banner, so it stays through other changes of state.
    if (toState == GameStates::MainMenu) HideBanner();
}

bool MyAdManager::TimeToShowInterstitial() {
    // If the first level is set to 3, a player with 2 levels played gets no interstitial, however
    // long the wait.
    if (flow::LevelLoader::TotalMainLevelsPlayed() < Constants::FIRST_INTERSTITIAL_LEVEL_AND()) return false;
    const double waited = App().clock.GameTime() - Slot<InterstitialCap>().lastInterstitialShownTime;
    // With a cap of 60 the stored time starts at -60, so at game time 0.5 the wait is 60.5 and an
    // ad is due. After one shown at 100, the next is due just past 160.
    return waited > Constants::INTERSTITIAL_CAP_IN_SECONDS();
}

void MyAdManager::ShowInterstitial(InterstitialAdType type, InterstitialCallback onComplete) {
    const auto& test = flow::GameManager::TestParameters();
    if (!TimeToShowInterstitial() || (test.TestMode && test.noInterstitial)) {
        // No ad was due, which counts as success: the caller gets true and can go on. So true does
        // not prove that an ad was seen.
        if (onComplete) onComplete(true);
        return;
    }
    // Must be set before the facade is asked, because a full-screen ad can pause the app and its
    // end would look like a return to the game.
    AppOpenAdManager::SetWatchingAdsStatus(true);
    AdManager::Instance().ShowInterstitial([type, onComplete = std::move(onComplete)](bool shown) {
        // Cleared whatever the result and before `onComplete`, so a failed ad does not leave
        // app-open ads blocked.
        AppOpenAdManager::SetWatchingAdsStatus(false);
        if (shown) {
            // Restarted only after a real showing; after a failure the ad is still due at the next
            // request.
            RestartInterstitialCap();
            FirebaseEventsLogger::LogInterstitialAdWatchedFirebaseEvent(type, CurrentLevelIDString());
        }
        if (onComplete) onComplete(shown);
    });
}

void MyAdManager::ShowRewardedAd(RewardedAdType type, RewardedAdCallback onComplete) {
    if (const auto& test = flow::GameManager::TestParameters(); test.TestMode && test.noRewarded) {
        // Test runs without rewarded ads still grant the reward, so the flow behind it can be
        // played through.
        if (onComplete) onComplete(RewardedAdResult::Rewarded);
        return;
    }
    AppOpenAdManager::SetWatchingAdsStatus(true);
    AdManager::Instance().ShowRewardedAd([type, onComplete = std::move(onComplete)](RewardedAdResult result) {
        AppOpenAdManager::SetWatchingAdsStatus(false);
        if (result == RewardedAdResult::Rewarded) {
            // A rewarded ad watched to its reward also restarts the cap, so an interstitial does
            // not follow right behind it. Other results leave the cap alone.
            RestartInterstitialCap();
            FirebaseEventsLogger::LogRewardedAdWatchedFirebaseEvent(type, CurrentLevelIDString());
        }
        if (onComplete) onComplete(result);
    });
}

void MyAdManager::EnableSafeResume() {
    AppOpenAdManager::SetSafeExit(kSafeExitSeconds);
}

std::string MyAdManager::CurrentLevelIDString() {
    const flow::LevelAttributes* level = flow::LevelManager::Instance().CurrentLevel();
    // Between levels there may be no current one; the placeholder keeps the event's level field
    // filled.
    return level ? level->LevelID() : "_";
}

}  // namespace quorvex::services
