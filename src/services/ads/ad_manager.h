#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/ads/ad_network.h"
#include "services/ads/ad_manager_settings.h"
#include "services/ads/ad_types.h"

namespace quorvex::services {

class AdMobManager;
class AmazonAdManager;
class MaxAdManager;

/// The facade over the ad networks. It takes each request to the mediation network first and then to the second, and
/// keeps at most one banner on the screen. The game asks MyAdManager, which holds the policy.
class AdManager final : public Component {
public:
    using BannerPosition = platform::BannerPosition;
    using InitState = services::InitState;
    using LoadState = services::LoadState;
    using RewardedAdResult = services::RewardedAdResult;

    struct Options {
        AdManagerSettings adManagerSettings;
        BannerPosition bannerPosition = BannerPosition::TopCenter;
        std::optional<Color> bannerBackgroundColor;
        /// An absent one counts as true.
        std::function<bool()> shouldLoadBannerViewGetter, shouldShowBannerViewGetter;
        std::function<bool()> shouldLoadInterstitialGetter, shouldShowInterstitialGetter;
        /// Seconds of real time between interstitials.
        std::function<int()> interstitialShowIntervalGetter;
        /// Told true when a full-screen ad starts and false when it ends.
        std::function<void(bool)> audioMuteStateSetter;
        bool cmpDoNotSell = false;
    };

    /// Made on first use, and kept for the run.
    static AdManager& Instance();
    static const AdManagerSettings& ADManagerSettings() { return Instance().options.adManagerSettings; }
    /// The mediation network's units, on which the bidder bids.
    static std::string BannerAdUnitIdForAmazon() { return ADManagerSettings().maxBannerAdUnitId; }
    static std::string InterstitialAdUnitIdForAmazon() { return ADManagerSettings().maxInterstitialAdUnitId; }
    static std::string RewardedAdUnitIdForAmazon() { return ADManagerSettings().maxRewardedAdUnitId; }

    /// Once a run.
    void Init(Options initOptions);
    /// Whether every network in use has started.
    bool HasInit() const;
    bool CanUseMax() const { return bool(maxAdManager); }
    bool CanUseAdMob() const { return bool(adMobManager); }

    /// A banner that is not there yet is shown when it has loaded.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool IsBannerViewVisible() const { return isBannerViewVisible; }
    bool ShouldDisplayBannerView() const { return shouldDisplayBannerView; }

    bool ShouldShowInterstitial() const;
    bool IsInterstitialAdReady() const;
    void ShowInterstitial(const InterstitialCallback& interstitialCallback);
    Task<bool> ShowInterstitialAsync();
    void ResetInterstitialShownTime() { lastInterstitialShownTime = App().clock.RealTime(); }

    bool IsRewardedAdReady() const;
    void ShowRewardedAd(const RewardedAdCallback& onComplete);
    Task<RewardedAdResult> ShowRewardedAdAsync();

    Event<> MaxAdInitialized, AdMobInitialized;
    Event<> BannerAdShown, BannerAdHidden, BannerAdClicked;
    Event<> AnyBannerAdLoadFailed, AdMobBannerAdLoadFailed, MaxBannerAdLoadFailed;
    Event<> InterstitialAdClosed, RewardedAdLoaded, MaxAdRevenuePaid;
    Event<const AdValue&> AdMobAdPaid;

private:
    void InitAdMob();
    void InitMax();
    void Relay(Event<>& from, Event<>& to);

    void OnMaxAdInitialized();
    void OnMaxBannerAdLoaded();
    void OnMaxBannerAdShown();
    void OnAdMobBannerAdLoaded();
    void OnInterstitialAdClosed();
    void OnMaxAdRevenuePaid(const platform::AdReport& report);
    void ShowAdMobInterstitial(const InterstitialCallback& interstitialCallback);

    Options options;
    Handle<MaxAdManager> maxAdManager;
    Handle<AdMobManager> adMobManager;
    Handle<AmazonAdManager> amazonAdManager;
    bool initCalled = false, isBannerViewVisible = false, shouldDisplayBannerView = false;
    std::optional<double> lastInterstitialShownTime;
};

}  // namespace quorvex::services
