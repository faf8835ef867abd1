/*
 * Runs the mediation network's ads on top of the common adapter. Init stores the layout and the
 * mute setter, then starts the network, whose completion builds the slots through FinishInit.
 * Reports pass through OnReport, which handles sound and revenue before the slots and their
 * waiting callers see them.
 */
#include "services/ads/adapters/max_ad_manager.h"

namespace quorvex::services {

using platform::AdFormat;
using platform::AdReport;

void MaxAdManager::Init(platform::BannerPosition bannerPosition, Formats wanted,
                        std::optional<Color> bannerBackgroundColor, std::function<void(bool)> muteSetter,
                        bool cmpDoNotSell) {
    if (!BeginInit(wanted)) return;
    // The layout and the mute setter are stored before the listener is added, since MakeBanner and
    // OnReport read them. Without a colour the background is clear.
    bannerLayout = {.position = bannerPosition, .background = bannerBackgroundColor.value_or(Color::Clear())};
    audioMuteStateSetter = std::move(muteSetter);
    network.AddListener(WhileAlive(*this, [this](const AdReport& report) { OnReport(report); }));
    network.Configure({.hasUserConsent = true, .doNotSell = cmpDoNotSell, .creativeDebugger = false});
    network.Start(WhileAlive(*this, [this] { FinishInit(); }));
}

std::unique_ptr<BannerSlot> MaxAdManager::MakeBanner() {
    if (!HasUnitId("InitializeBannerAds", "MaxBannerAdUnitId", BannerAdUnitId()) ||
        !IsWanted("InitializeBannerAds", "InitializeBannerView", formats.initializeBannerView)) {
        return nullptr;
    }
    // No retry cap is given for this network's slots, so the default of 5 applies and the waits
    // grow to 32 seconds.
    return std::make_unique<BannerSlot>(network, AdSlot::Setup{{AdFormat::Banner, BannerAdUnitId()}}, bannerLayout);
}

std::unique_ptr<FullScreenSlot> MaxAdManager::MakeInterstitial() {
    if (!HasUnitId("InitializeInterstitialAds", "MaxInterstitialAdUnitId", InterstitialAdUnitId()) ||
        !IsWanted("InitializeInterstitialAds", "InitializeInterstitialAd", formats.initializeInterstitialAd)) {
        return nullptr;
    }
    return std::make_unique<FullScreenSlot>(network, AdSlot::Setup{{AdFormat::Interstitial, InterstitialAdUnitId()}});
}

std::vector<std::unique_ptr<FullScreenSlot>> MaxAdManager::MakeRewardedAds() {
    std::vector<std::unique_ptr<FullScreenSlot>> ads;
    // Without an id the list stays empty, so IsRewardedReady is false.
    if (const std::string id = RewardedAdUnitId(); HasUnitId("InitializeRewardedAds", "MaxRewardedAdUnitId", id)) {
        ads.push_back(std::make_unique<FullScreenSlot>(network, AdSlot::Setup{{AdFormat::Rewarded, id}}));
    }
    return ads;
}

void MaxAdManager::ShowRewardedAd(const RewardedAdCallback& callback) {
    if (CanAskForRewardedAd() && HasUnitId("ShowRewardedAd", "MaxRewardedAdUnitId", RewardedAdUnitId())) {
        ShowFirstRewardedAd(callback);
    } else {
        // A missing unit id is answered like a missing start. NotLoaded, by contrast, comes from
        // ShowFirstRewardedAd when there is an id but no ad is ready.
        callback(RewardedAdResult::NotInitialized);
    }
}

void MaxAdManager::ShowMediationDebugger() {
    if (InitializationState() == InitState::Initialized) network.ShowDebugger();
}

void MaxAdManager::OnReport(const AdReport& report) {
    using enum AdReport::Kind;
    // Banners leave the sound alone. A failed display also passes false, because no close need
    // follow it, and this happens before Receive so that the caller's callback runs with the sound
    // already restored.
    if (audioMuteStateSetter && report.unit.format != AdFormat::Banner) {
        if (report.kind == Displayed) audioMuteStateSetter(true);
        if (report.kind == Closed || report.kind == DisplayFailed) audioMuteStateSetter(false);
    }
    if (report.kind == Paid) AdRevenuePaid.Raise(report);
    // Raised before Receive, so listeners hear of it before the next load starts and before the
    // caller of ShowInterstitial is answered.
    if (report.kind == Closed && report.unit.format == AdFormat::Interstitial) InterstitialAdHidden.Raise();
    Receive(report);
}

}  // namespace quorvex::services
