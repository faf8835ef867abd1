/*
 * Routes banner, interstitial and rewarded requests to the Max adapter first and to the AdMob
 * adapter when Max is absent or fails. `Init` creates the adapters that the settings ask for, and
 * from then on a null handle means that the network is not in use. Adapter events are either
 * passed on to the game or handled here, where they keep the banners from overlapping and the
 * interstitials apart. A banner request is remembered in `shouldDisplayBannerView`, so that a
 * banner loading later can still answer it.
 */
#include "services/ads/ad_manager.h"

#include "platform/reporting/analytics.h"
#include "services/ads/adapters/ad_mob_manager.h"
#include "services/ads/adapters/amazon_ad_manager.h"
#include "services/ads/adapters/max_ad_manager.h"

namespace quorvex::services {
namespace {

bool Allows(const std::function<bool()>& getter) {
    // An empty `std::function` throws when called, hence the test first.
    return !getter || getter();
}

// The getters are asked anew on each call, so the answer can differ between the start of one
// network and that of the next.
AdNetworkAdapter::Formats FormatsToLoad(const AdManager::Options& options) {
    return {Allows(options.shouldLoadBannerViewGetter), Allows(options.shouldLoadInterstitialGetter)};
}

}  // namespace

AdManager& AdManager::Instance() {
    auto& instance = Slot<Handle<AdManager>>();
    if (!instance) instance = App().scenes.Persistent().AddChild("AdManager").Add<AdManager>();
    return *instance;
}

void AdManager::Init(Options initOptions) {
    // Later calls return here, and their options are ignored.
    if (std::exchange(initCalled, true)) return;
    // Must come before the two calls below, which read the stored options.
    options = std::move(initOptions);
    if (options.adManagerSettings.isUseAdMob) InitAdMob();
    if (options.adManagerSettings.isUseMax) InitMax();
}

// All subscriptions are made before the adapter's `Init`, so that nothing it raises while starting
// is missed.
void AdManager::InitAdMob() {
    adMobManager = GetNode().Add<AdMobManager>(options.adManagerSettings);
    adMobManager->BannerViewLoaded.Subscribe(*this, &AdManager::OnAdMobBannerAdLoaded);
    for (auto* paid :
         {&adMobManager->BannerViewAdPaid, &adMobManager->InterstitialAdPaid, &adMobManager->RewardedAdPaid}) {
        paid->Subscribe(*this, [this](const AdValue& value) { AdMobAdPaid.Raise(value); });
    }
    Relay(adMobManager->Initialized, AdMobInitialized);
    // One failure is raised twice: as a failure of any network, and as one of this network.
    Relay(adMobManager->BannerViewLoadFailed, AnyBannerAdLoadFailed);
    Relay(adMobManager->BannerViewLoadFailed, AdMobBannerAdLoadFailed);
    Relay(adMobManager->BannerViewShown, BannerAdShown);
    Relay(adMobManager->BannerViewClicked, BannerAdClicked);
    Relay(adMobManager->RewardedAdLoaded, RewardedAdLoaded);
    adMobManager->Init(options.bannerPosition, FormatsToLoad(options));
}

void AdManager::InitMax() {
    maxAdManager = GetNode().Add<MaxAdManager>(options.adManagerSettings);
    // Only created here. It is started in `OnMaxAdInitialized`, once Max is ready.
    amazonAdManager = GetNode().Add<AmazonAdManager>(options.adManagerSettings);
    maxAdManager->Initialized.Subscribe(*this, &AdManager::OnMaxAdInitialized);
    maxAdManager->AdRevenuePaid.Subscribe(*this, &AdManager::OnMaxAdRevenuePaid);
    maxAdManager->BannerAdLoaded.Subscribe(*this, &AdManager::OnMaxBannerAdLoaded);
    maxAdManager->BannerAdShown.Subscribe(*this, &AdManager::OnMaxBannerAdShown);
    maxAdManager->InterstitialAdHidden.Subscribe(*this, &AdManager::OnInterstitialAdClosed);
    Relay(maxAdManager->BannerAdLoadFailed, AnyBannerAdLoadFailed);
    Relay(maxAdManager->BannerAdLoadFailed, MaxBannerAdLoadFailed);
    Relay(maxAdManager->BannerAdShown, BannerAdShown);
    Relay(maxAdManager->BannerAdClicked, BannerAdClicked);
    Relay(maxAdManager->RewardedAdLoaded, RewardedAdLoaded);
    maxAdManager->Init(options.bannerPosition, FormatsToLoad(options), options.bannerBackgroundColor,
                       options.audioMuteStateSetter, options.cmpDoNotSell);
}

// `to` is captured by reference, so it must live as long as the subscription. The callers pass
// members of this object, which is also the subscriber.
void AdManager::Relay(Event<>& from, Event<>& to) {
    from.Subscribe(*this, [&to] { to.Raise(); });
}

void AdManager::OnMaxAdInitialized() {
    MaxAdInitialized.Raise();
    amazonAdManager->StartTask(amazonAdManager->Init(FormatsToLoad(options)));
}

bool AdManager::HasInit() const {
    const auto started = [](const AdNetworkAdapter* adapter) {
        // An adapter that was never created does not hold up the result. That is why `initCalled`
        // is checked as well: before `Init` both handles are null and would count as started.
        return !adapter || adapter->InitializationState() == InitState::Initialized;
    };
    return initCalled && started(maxAdManager.Get()) && started(adMobManager.Get());
}

void AdManager::ShowBanner() {
    if (!Allows(options.shouldLoadBannerViewGetter) || !Allows(options.shouldShowBannerViewGetter)) return;
    // A request that still waits for its banner to load counts too, so asking again changes
    // nothing until `HideBanner` or `DestroyBanner` clears it.
    if (isBannerViewVisible || shouldDisplayBannerView) return;
    shouldDisplayBannerView = true;
    // AdMob is tried only if Max has nothing to show. If both fail, the request stays open and the
    // loaded handlers take it up.
    isBannerViewVisible =
        (CanUseMax() && maxAdManager->TryShowBanner()) || (CanUseAdMob() && adMobManager->TryShowBannerView());
}

void AdManager::HideBanner() {
    if (CanUseMax()) maxAdManager->HideBanner();
    if (CanUseAdMob()) adMobManager->HideBannerView();
    // Clearing the request as well keeps a banner that loads afterwards from appearing.
    isBannerViewVisible = shouldDisplayBannerView = false;
    BannerAdHidden.Raise();
}

// Ends the request as `HideBanner` does, but raises no `BannerAdHidden`.
void AdManager::DestroyBanner() {
    if (CanUseMax()) maxAdManager->DestroyBanner();
    if (CanUseAdMob()) adMobManager->DestroyBannerView();
    isBannerViewVisible = shouldDisplayBannerView = false;
}

void AdManager::OnMaxBannerAdLoaded() {
    // An AdMob banner on the screen does not stop this: Max takes over, and `OnMaxBannerAdShown`
    // then hides the other one.
    if (shouldDisplayBannerView && !maxAdManager->IsBannerAdVisible()) maxAdManager->TryShowBanner();
}

void AdManager::OnMaxBannerAdShown() {
    if (CanUseAdMob()) adMobManager->HideBannerView();
}

void AdManager::OnAdMobBannerAdLoaded() {
    // Unlike Max, AdMob gives way to any visible banner, so it only fills an empty place.
    const bool anyVisible = adMobManager->IsBannerViewVisible() || (CanUseMax() && maxAdManager->IsBannerAdVisible());
    if (shouldDisplayBannerView && !anyVisible) adMobManager->TryShowBannerView();
}

bool AdManager::ShouldShowInterstitial() const {
    if (!Allows(options.shouldLoadInterstitialGetter) || !Allows(options.shouldShowInterstitialGetter)) return false;
    // Without an interval, or before the first interstitial has closed, there is nothing to wait
    // for.
    if (!options.interstitialShowIntervalGetter || !lastInterstitialShownTime) return true;
    // With an interval of 60 and the last ad closed at 100, a request at 159 is refused and one at
    // 160 is allowed.
    return App().clock.RealTime() - *lastInterstitialShownTime >= options.interstitialShowIntervalGetter();
}

bool AdManager::IsInterstitialAdReady() const {
    return ShouldShowInterstitial() && ((CanUseMax() && maxAdManager->IsInterstitialReady()) ||
                                        (CanUseAdMob() && adMobManager->IsInterstitialReady()));
}

// Tries Max, then AdMob, and reports false only when neither has shown an ad. The policy is
// checked once, up front, and not again for the fallback.
void AdManager::ShowInterstitial(const InterstitialCallback& interstitialCallback) {
    if (!ShouldShowInterstitial()) return interstitialCallback(false);
    if (!CanUseMax()) return ShowAdMobInterstitial(interstitialCallback);
    maxAdManager->ShowInterstitial([this, interstitialCallback](bool shown) {
        shown ? interstitialCallback(true) : ShowAdMobInterstitial(interstitialCallback);
    });
}

void AdManager::ShowAdMobInterstitial(const InterstitialCallback& interstitialCallback) {
    if (!CanUseAdMob()) return interstitialCallback(false);
    adMobManager->ShowInterstitial([this, interstitialCallback](bool shown) {
        // Max reports the end of its ad through `InterstitialAdHidden`; for AdMob this callback
        // does that job. It runs before the caller's callback, which therefore sees the interval
        // already restarted.
        if (shown) OnInterstitialAdClosed();
        interstitialCallback(shown);
    });
}

Task<bool> AdManager::ShowInterstitialAsync() {
    const Promise<bool> shown;
    // The promise itself serves as the callback, so the coroutine resumes with the value that the
    // callback form would report.
    ShowInterstitial(shown);
    co_return co_await shown;
}

// The interval runs from the closing of an ad, so the time spent watching it does not count
// towards the wait.
void AdManager::OnInterstitialAdClosed() {
    ResetInterstitialShownTime();
    InterstitialAdClosed.Raise();
}

// Neither the load and show getters nor the interval apply to rewarded ads.
bool AdManager::IsRewardedAdReady() const {
    return (CanUseMax() && maxAdManager->IsRewardedReady()) || (CanUseAdMob() && adMobManager->IsRewardedReady());
}

void AdManager::ShowRewardedAd(const RewardedAdCallback& onComplete) {
    if (!CanUseMax()) {
        return CanUseAdMob() ? adMobManager->ShowRewardedAd(onComplete) : onComplete(RewardedAdResult::FailedToDisplay);
    }
    maxAdManager->ShowRewardedAd([this, onComplete](RewardedAdResult result) {
        // Cancelled counts as seen: a player who has left one ad must not be sent straight into
        // another. Any other result goes on to AdMob, if it is in use.
        const bool seen = result == RewardedAdResult::Rewarded || result == RewardedAdResult::Cancelled;
        seen || !CanUseAdMob() ? onComplete(result) : adMobManager->ShowRewardedAd(onComplete);
    });
}

Task<RewardedAdResult> AdManager::ShowRewardedAdAsync() {
    const Promise<RewardedAdResult> result;
    ShowRewardedAd(result);
    co_return co_await result;
}

void AdManager::OnMaxAdRevenuePaid(const platform::AdReport& report) {
    // An exception from the analytics is logged and goes no further, so `MaxAdRevenuePaid` is
    // still raised below.
    try {
        Service<platform::Analytics>().LogEvent("ad_impression",
                                                {{"ad_platform", Service<platform::MediationNetwork>().Name()},
                                                 {"ad_source", report.source},
                                                 {"ad_unit_name", report.unit.id},
                                                 {"ad_format", std::string(NameOf(report.unit.format))},
                                                 {"value", report.amount},
                                                 {"currency", "USD"}});
    } catch (const std::exception& exception) {
        LogError("AdManager --> OnMaxAdRevenuePaid() --> {}", exception.what());
    }
    MaxAdRevenuePaid.Raise();
}

}  // namespace quorvex::services
