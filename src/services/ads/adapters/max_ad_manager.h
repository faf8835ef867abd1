/*
 * Fits the mediation network into the shared adapter. The private overrides give the base class
 * the banner's events, the ad unit ids and the slots for the ad formats, while calls such as
 * `HideBanner` are taken over from it unchanged. The public events carry banner, interstitial and
 * revenue news out to subscribers.
 */
#pragma once

#include <optional>

#include "services/ads/adapters/ad_network_adapter.h"

namespace quorvex::services {

/// The adapter of the mediation network, which the facade asks first.
class MaxAdManager final : public AdNetworkAdapter {
public:
    explicit MaxAdManager(AdManagerSettings adSettings)
        : AdNetworkAdapter(std::move(adSettings), {"MaxAdManager", "Max", "TryShowBanner"}) {}

    /// `muteSetter` may be empty. A second start is ignored.
    void Init(platform::BannerPosition bannerPosition, Formats wanted, std::optional<Color> bannerBackgroundColor,
              std::function<void(bool)> muteSetter, bool cmpDoNotSell);
    using AdNetworkAdapter::DestroyBanner;
    using AdNetworkAdapter::HideBanner;
    using AdNetworkAdapter::TryShowBanner;
    void ShowRewardedAd(const RewardedAdCallback& callback) override;
    void ShowMediationDebugger();

    Event<> BannerAdLoaded, BannerAdLoadFailed, BannerAdShown, BannerAdClicked;
    Event<const platform::AdReport&> AdRevenuePaid;
    Event<> InterstitialAdHidden;

private:
    BannerEvents EventsOfBanner() const override {
        return {BannerAdLoaded, BannerAdLoadFailed, BannerAdShown, BannerAdClicked};
    }
    std::string BannerAdUnitId() const override { return settings.maxBannerAdUnitId; }
    std::string InterstitialAdUnitId() const override { return settings.maxInterstitialAdUnitId; }
    std::string RewardedAdUnitId() const { return settings.maxRewardedAdUnitId; }
    // The Make functions return unique pointers, so the caller owns the slots.
    std::unique_ptr<BannerSlot> MakeBanner() override;
    std::unique_ptr<FullScreenSlot> MakeInterstitial() override;
    // A list, unlike the single banner and interstitial, so several rewarded slots can exist side
    // by side.
    std::vector<std::unique_ptr<FullScreenSlot>> MakeRewardedAds() override;
    void OnReport(const platform::AdReport& report);

    // Bound during construction, so the service must be available before this object is made.
    platform::MediationNetwork& network = Service<platform::MediationNetwork>();
    platform::BannerLayout bannerLayout;
    // Can be empty, and calling an empty `std::function` throws, so test it first.
    std::function<void(bool)> audioMuteStateSetter;
};

}  // namespace quorvex::services
