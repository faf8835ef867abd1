/*
 * Puts public banner methods over the protected ones of AdNetworkAdapter and supplies the ids,
 * events and slots which that base asks for through its virtual methods. Init has to come first:
 * until the start has finished, showing a banner is refused and a request for a rewarded ad is
 * answered with NotLoaded.
 */
#pragma once

#include "services/ads/adapters/ad_network_adapter.h"

namespace quorvex::services {

/// The adapter of the second network, which the facade asks when the mediation network has nothing to show.
class AdMobManager final : public AdNetworkAdapter {
public:
    // The second name is the prefix of the ids in the base's log lines, so "AdMob" becomes
    // "AdMobBannerAdUnitId".
    explicit AdMobManager(AdManagerSettings adSettings)
        : AdNetworkAdapter(std::move(adSettings), {"AdMobManager", "AdMob", "TryShowBannerView"}) {}

    /// A second start is ignored.
    void Init(platform::BannerPosition position, Formats wanted);
    bool IsBannerViewVisible() const { return IsBannerAdVisible(); }
    bool TryShowBannerView() { return TryShowBanner(); }
    void HideBannerView() { HideBanner(); }
    void DestroyBannerView() { DestroyBanner(); }
    void ShowRewardedAd(const RewardedAdCallback& callback) override;

    Event<> BannerViewLoaded, BannerViewLoadFailed, BannerViewShown, BannerViewClicked;
    Event<const AdValue&> BannerViewAdPaid, InterstitialAdPaid, RewardedAdPaid;

private:
    // The result holds references to this object's own events and must not outlive it.
    BannerEvents EventsOfBanner() const override {
        return {BannerViewLoaded, BannerViewLoadFailed, BannerViewShown, BannerViewClicked};
    }
    std::string BannerAdUnitId() const override { return settings.AdMobBannerAdUnitId(); }
    std::string InterstitialAdUnitId() const override { return settings.AdMobInterstitialAdUnitId(); }
    /// Without the empty and the repeated ones.
    std::vector<std::string> RewardedAdUnitIds() const;
    std::unique_ptr<BannerSlot> MakeBanner() override;
    std::unique_ptr<FullScreenSlot> MakeInterstitial() override;
    std::vector<std::unique_ptr<FullScreenSlot>> MakeRewardedAds() override;
    void OnReport(const platform::AdReport& report);

    platform::FallbackNetwork& network = Service<platform::FallbackNetwork>();
    // Init sets it before the network starts, and MakeBanner reads it for the layout.
    platform::BannerPosition bannerViewPosition{};
};

}  // namespace quorvex::services
