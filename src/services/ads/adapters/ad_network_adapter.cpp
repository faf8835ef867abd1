/*
 * Holds the course that both networks share: start once, build and load the slots, show ads on
 * request and pass reports on. The derived class calls BeginInit, starts its network and calls
 * FinishInit when that is done; from then on it feeds each report to Receive. Slots may be null
 * when their format has no id or is not wanted, so the methods here test them before use. A
 * missing banner or interstitial is built again on the next attempt to show it.
 */
#include "services/ads/adapters/ad_network_adapter.h"

#include <algorithm>

namespace quorvex::services {

using platform::AdFormat;
using Kind = platform::AdReport::Kind;

// The state only moves forward, so a second start is refused even while the first is still
// running. The formats must be stored here, because FinishInit reads them through the Make
// methods.
bool AdNetworkAdapter::BeginInit(Formats wanted) {
    if (initializationState != InitState::NotInitialized) return false;
    initializationState = InitState::Initializing;
    formats = wanted;
    return true;
}

void AdNetworkAdapter::FinishInit() {
    InitializeBanner();
    InitializeInterstitial();
    rewardedAds = MakeRewardedAds();
    for (const auto& ad : rewardedAds) ad->Load();
    // The state changes before the event, so a listener can already ask for ads. Their loads have
    // only been started by then and need not be complete.
    initializationState = InitState::Initialized;
    Initialized.Raise();
}

void AdNetworkAdapter::InitializeBanner() {
    banner = MakeBanner();
    if (!banner) return;
    banner->Load();
    BannerAdInitialized.Raise();
}

void AdNetworkAdapter::InitializeInterstitial() {
    interstitial = MakeInterstitial();
    if (interstitial) interstitial->Load();
}

bool AdNetworkAdapter::TryShowBanner() {
    if (!IsInitialized()) {
        LogInfo("{} --> {}() --> {}!", names.adapter, names.tryShowBanner, NameOf(initializationState));
        return false;
    }
    if (!HasUnitId(names.tryShowBanner, fmt::format("{}BannerAdUnitId", names.idPrefix), BannerAdUnitId()))
        return false;
    // This is also the way back after DestroyBanner. The new banner has only begun to load, so
    // this call fails and a later one can succeed.
    if (!banner) {
        InitializeBanner();
        return false;
    }
    if (!banner->IsLoaded()) {
        LogInfo("{} --> {}() --> Not loaded!", names.adapter, names.tryShowBanner);
        return false;
    }
    banner->Show();
    EventsOfBanner().shown.Raise();
    return true;
}

void AdNetworkAdapter::HideBanner() {
    if (banner) banner->Hide();
}

void AdNetworkAdapter::DestroyBanner() {
    if (!banner) return;
    // The member is emptied first, so IsBannerAdVisible is false and TryShowBanner builds a new
    // banner by the time listeners hear of the end.
    std::exchange(banner, nullptr)->DestroyView();
    BannerAdDestroyed.Raise();
}

void AdNetworkAdapter::ShowInterstitial(const InterstitialCallback& onComplete) {
    if (!TryShowInterstitial(onComplete)) onComplete(false);
}

// False means that onComplete was not kept, which lets ShowInterstitial answer it without a second
// call ever coming.
bool AdNetworkAdapter::TryShowInterstitial(const InterstitialCallback& onComplete) {
    if (!IsInitialized()) {
        LogInfo("ShowInterstitial() --> Not initialized!");
        return false;
    }
    if (!HasUnitId("ShowInterstitial", fmt::format("{}InterstitialAdUnitId", names.idPrefix), InterstitialAdUnitId()))
        return false;
    if (!interstitial) {
        InitializeInterstitial();
        return false;
    }
    // A normal close ends as Cancelled, which counts as shown; only FailedToDisplay gives false.
    return interstitial->TryShow(
        [onComplete](RewardedAdResult end) { onComplete(end != RewardedAdResult::FailedToDisplay); });
}

bool AdNetworkAdapter::IsRewardedReady() const {
    return std::ranges::any_of(rewardedAds, &FullScreenSlot::IsReady);
}

void AdNetworkAdapter::ShowFirstRewardedAd(const RewardedAdCallback& callback) {
    for (const auto& ad : rewardedAds) {
        // A slot that is not ready starts its load as a side effect, if it is idle. With the first
        // loading and the next two ready, the second is shown and the third is kept.
        if (ad->TryShow(callback)) return;
    }
    callback(RewardedAdResult::NotLoaded);
}

void AdNetworkAdapter::Receive(const platform::AdReport& report) {
    // Each slot drops reports about other units. The slots come before Announce, so a listener to
    // the loaded event already finds the banner loaded and can show it at once.
    if (banner) banner->Receive(report);
    if (interstitial) interstitial->Receive(report);
    for (const auto& ad : rewardedAds) ad->Receive(report);
    Announce(report);
}

void AdNetworkAdapter::Announce(const platform::AdReport& report) const {
    if (report.unit.format == AdFormat::Rewarded && report.kind == Kind::Loaded) RewardedAdLoaded.Raise();
    if (report.unit.format != AdFormat::Banner || !banner) return;
    if (report.kind == Kind::Loaded) EventsOfBanner().loaded.Raise();
    if (report.kind == Kind::LoadFailed) EventsOfBanner().loadFailed.Raise();
    if (report.kind == Kind::Clicked) EventsOfBanner().clicked.Raise();
}

bool AdNetworkAdapter::HasUnitId(std::string_view function, std::string_view idName, const std::string& id) const {
    if (id.empty()) LogInfo("{} --> {}() --> {} is : {}!", names.adapter, function, idName, id);
    return !id.empty();
}

bool AdNetworkAdapter::IsWanted(std::string_view function, std::string_view flagName, bool flag) const {
    if (!flag) LogInfo("{} --> {}() --> {} is : False", names.adapter, function, flagName);
    return flag;
}

bool AdNetworkAdapter::CanAskForRewardedAd() const {
    if (!IsInitialized()) LogInfo("ShowRewardedAd() --> {}!", NameOf(initializationState));
    return IsInitialized();
}

}  // namespace quorvex::services
