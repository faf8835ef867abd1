#pragma once

#include <memory>
#include <vector>

#include "services/ads/ad_manager_settings.h"
#include "services/ads/adapters/banner_slot.h"
#include "services/ads/adapters/full_screen_slot.h"

namespace quorvex::services {

/// What the facade asks of either ad network. Every callback given to it is called exactly once: at once when there is
/// nothing to show, and otherwise when the ad ends.
class AdNetworkAdapter : public Component {
public:
    /// Which ads are loaded at all in this run. Rewarded ads always are.
    struct Formats {
        bool initializeBannerView = true, initializeInterstitialAd = true;
    };

    InitState InitializationState() const { return initializationState; }

    bool IsBannerAdVisible() const { return banner && banner->IsVisible(); }

    bool IsInterstitialReady() const { return interstitial && interstitial->IsReady(); }
    void ShowInterstitial(const InterstitialCallback& onComplete);

    bool IsRewardedReady() const;
    virtual void ShowRewardedAd(const RewardedAdCallback& callback) = 0;

    Event<> Initialized, RewardedAdLoaded, BannerAdInitialized, BannerAdDestroyed;

protected:
    /// What its log lines call it, its unit ids and its way to show a banner.
    struct Names {
        std::string_view adapter, idPrefix, tryShowBanner;
    };

    struct BannerEvents {
        const Event<>&loaded, &loadFailed, &shown, &clicked;
    };

    AdNetworkAdapter(AdManagerSettings adSettings, Names logNames) : settings(std::move(adSettings)), names(logNames) {}

    /// False when it has been started before.
    bool BeginInit(Formats wanted);
    /// When the network has started.
    void FinishInit();
    /// Takes the network's reports, on the main thread.
    void Receive(const platform::AdReport& report);

    // Each network offers these, and the banner's events, in its own terms.
    /// Whether the banner was put on the screen.
    bool TryShowBanner();
    void HideBanner();
    void DestroyBanner();
    virtual BannerEvents EventsOfBanner() const = 0;

    virtual std::string BannerAdUnitId() const = 0;
    virtual std::string InterstitialAdUnitId() const = 0;
    /// Each makes nothing, and logs why, when its format is switched off.
    virtual std::unique_ptr<BannerSlot> MakeBanner() = 0;
    virtual std::unique_ptr<FullScreenSlot> MakeInterstitial() = 0;
    virtual std::vector<std::unique_ptr<FullScreenSlot>> MakeRewardedAds() = 0;

    // These three log a refusal, in the name of `function`.
    bool HasUnitId(std::string_view function, std::string_view idName, const std::string& id) const;
    bool IsWanted(std::string_view function, std::string_view flagName, bool flag) const;
    bool CanAskForRewardedAd() const;

    bool HasRewardedAds() const { return !rewardedAds.empty(); }
    /// Shows the first that is ready, or answers `NotLoaded`.
    void ShowFirstRewardedAd(const RewardedAdCallback& callback);

    const AdManagerSettings settings;
    Formats formats;

private:
    bool IsInitialized() const { return initializationState == InitState::Initialized; }
    void InitializeBanner();
    void InitializeInterstitial();
    bool TryShowInterstitial(const InterstitialCallback& onComplete);
    void Announce(const platform::AdReport& report) const;

    Names names;
    InitState initializationState = InitState::NotInitialized;
    std::unique_ptr<BannerSlot> banner;
    std::unique_ptr<FullScreenSlot> interstitial;
    std::vector<std::unique_ptr<FullScreenSlot>> rewardedAds;
};

}  // namespace quorvex::services
