/*
 * Runs banner, interstitial and rewarded ads on the fallback network, on top of the common
 * adapter. Init registers a listener and starts the network; when that is done, FinishInit calls
 * back into the Make methods here to build the slots. Reports then arrive in OnReport, which logs
 * them, raises the paid events and hands them to the slots. The slot classes add what this network
 * needs: a fresh view for each banner request, destruction of a used full-screen ad, and a delayed
 * end for rewarded ones.
 */
#include "services/ads/adapters/ad_mob_manager.h"

#include <algorithm>

#include "core/runtime/thread_dispatcher.h"

namespace quorvex::services {
namespace {

using platform::AdFormat;
using platform::AdReport;
using platform::BannerPosition;
using Kind = AdReport::Kind;

// The caps limit the exponent of the retry delay and not the number of attempts: 5 gives at most
// 2^5 = 32 seconds between loads, 6 gives 64.
constexpr int kInterstitialRetryCap = 5, kBannerRetryCap = 6, kRewardedRetryCap = 6;
constexpr float kLateRewardSeconds = 1;

/// This network cannot load into a view twice, so each retry makes a new one.
class BannerView final : public BannerSlot {
public:
    using BannerSlot::BannerSlot;

private:
    void Request() override {
        // This also clears the created flag, without which BannerSlot::Request would keep the old
        // view and skip CreateBanner. On the first request there is no view yet and nothing is
        // destroyed.
        DestroyView();
        LogInfo("Creating banner view.");
        BannerSlot::Request();
        LogInfo("Banner view created.");
        LogInfo("Loading banner ad.");
    }
};

/// A full-screen ad of this network is used once, and has to be destroyed before the next is loaded.
class SingleUseAd : public FullScreenSlot {
public:
    using FullScreenSlot::FullScreenSlot;

protected:
    void OnReport(const AdReport& report) override {
        if (report.kind == Kind::Loaded) holdsAd = true;
        FullScreenSlot::OnReport(report);
    }

private:
    void Request() override {
        const auto format = Unit().format == AdFormat::Rewarded ? "rewarded" : "interstitial";
        // Only a Loaded report sets the flag, so a retry after a failed load finds it false and
        // destroys nothing.
        if (std::exchange(holdsAd, false)) {
            LogInfo("Destroying {} ad.", format);
            network.Destroy(Unit());
        }
        LogInfo("Loading {} ad.", format);
        FullScreenSlot::Request();
    }

    bool holdsAd = false;
};

/// One rewarded unit. Its reward may be reported after the close, so it waits a moment before it calls the ad
/// cancelled.
class RewardedAdElement final : public SingleUseAd {
public:
    using SingleUseAd::SingleUseAd;

private:
    void OnClosed() override { StartTask(*this, HandleRewardedAdClosed()); }

    Task<> HandleRewardedAdClosed() {
        LogInfo("HandleRewardedAdClosed() called");
        LogInfo("Rewarded Close 1 saniye bekleyecek...");
        co_await WaitForRealSeconds(kLateRewardSeconds);
        LogInfo("Rewarded ad full screen content closed. : {}", IsRewardEarned() ? "True" : "False");
        // If the reward came before the close or during the wait, the caller has already been
        // answered with Rewarded, and this call only starts the next load.
        End(RewardedAdResult::Cancelled);
    }
};

void LogReport(const AdReport& report) {
    const AdFormat format = report.unit.format;
    const std::string ad = format == AdFormat::Banner ? "Banner view" : fmt::format("{} ad", NameOf(format));
    switch (report.kind) {
        case Kind::Loaded:
            LogInfo("{} loaded {}with response : {}", ad, format == AdFormat::Banner ? "an ad " : "", report.source);
            break;
        case Kind::DisplayFailed:
            LogError("{} failed to open full screen content with error : {}", ad, report.error);
            break;
        case Kind::Paid: LogInfo("{} paid {} {}.", ad, report.amount, report.currency); break;
        case Kind::Rewarded: LogInfo("Rewarded ad granted a reward: {} {}", report.amount, report.currency); break;
        case Kind::Closed:
            // A rewarded close is logged by HandleRewardedAdClosed instead, once its wait is over.
            if (format == AdFormat::Interstitial) LogInfo("Interstitial ad full screen content closed.");
            break;
        default: break;
    }
}

}  // namespace

void AdMobManager::Init(BannerPosition position, Formats wanted) {
    if (!BeginInit(wanted)) return;
    // This network has no places at the middle of the sides.
    const bool atASide = position == BannerPosition::CenterLeft || position == BannerPosition::CenterRight;
    bannerViewPosition = atASide ? BannerPosition::Centered : position;
    // The listener is in place before Start. Both callbacks are moved to the main thread, because
    // they change the slots and raise events without any lock.
    network.AddListener(
        core::ThreadDispatcher::OnMainThread(*this, [this](const AdReport& report) { OnReport(report); }));
    network.Configure({.pauseAppDuringAds = true, .childDirected = std::nullopt});
    network.Start(core::ThreadDispatcher::OnMainThread(*this, [this] { FinishInit(); }));
}

std::unique_ptr<BannerSlot> AdMobManager::MakeBanner() {
    // The id is tested first, so a missing one is the only reason logged. A null result leaves the
    // adapter without a banner, and with an id set, each later attempt to show one asks here
    // again.
    if (!HasUnitId("RequestBanner", "AdmobBannerAdUnitId", BannerAdUnitId()) ||
        !IsWanted("RequestBanner", "AdmobInitializeBannerView", formats.initializeBannerView)) {
        return nullptr;
    }
    return std::make_unique<BannerView>(network, AdSlot::Setup{{AdFormat::Banner, BannerAdUnitId()}, kBannerRetryCap},
                                        platform::BannerLayout{.position = bannerViewPosition});
}

std::unique_ptr<FullScreenSlot> AdMobManager::MakeInterstitial() {
    if (!HasUnitId("RequestInterstitialAd", "AdMobInterstitialAdUnitId", InterstitialAdUnitId()) ||
        !IsWanted("RequestInterstitialAd", "AdmobInitializeInterstitial", formats.initializeInterstitialAd)) {
        return nullptr;
    }
    return std::make_unique<SingleUseAd>(
        network, AdSlot::Setup{{AdFormat::Interstitial, InterstitialAdUnitId()}, kInterstitialRetryCap});
}

std::vector<std::unique_ptr<FullScreenSlot>> AdMobManager::MakeRewardedAds() {
    std::vector<std::unique_ptr<FullScreenSlot>> elements;
    for (const std::string& id : RewardedAdUnitIds()) {
        elements.push_back(
            std::make_unique<RewardedAdElement>(network, AdSlot::Setup{{AdFormat::Rewarded, id}, kRewardedRetryCap}));
    }
    if (!elements.empty()) LogInfo("Rewarded IDs Size : {}", elements.size());
    return elements;
}

std::vector<std::string> AdMobManager::RewardedAdUnitIds() const {
    const std::vector<std::string> listed = settings.AdMobRewardedAdUnitIds();
    if (listed.empty()) {
        LogError("AdMobRewardedAdUnitIds is EMPTY");
        return {};
    }
    std::vector<std::string> ids;
    // The list "a", "", "a", "b" gives "a", "b" and logs elements 1 and 2, counted from zero. A
    // repeated id would make two slots with equal units, and both would act on the same reports.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (listed[i].empty()) {
            LogError("adMobAndroidRewardedAdUnitIds {}. Element is EMPTY!!!", i);
        } else if (std::ranges::count(ids, listed[i]) > 0) {
            LogError("adMobAndroidRewardedAdUnitIds {}. Element is used BEFORE!!!", i);
        } else {
            ids.push_back(listed[i]);
        }
    }
    // After a list that was not empty, this happens only if every id in it was an empty string,
    // since the first use of any other id is kept.
    if (ids.empty()) LogError("_tempAdMobRewardedAdUnitIds is EMPTY or NULL");
    return ids;
}

void AdMobManager::ShowRewardedAd(const RewardedAdCallback& callback) {
    // This line only logs. Before the start has finished there are no elements, so the call below
    // still runs and answers NotLoaded.
    if (CanAskForRewardedAd() && !HasRewardedAds()) LogInfo("ShowRewardedAd() _rewardedAdElements is NULL or EMPTY!");
    ShowFirstRewardedAd(callback);
}

void AdMobManager::OnReport(const AdReport& report) {
    const AdFormat format = report.unit.format;
    if (format == AdFormat::AppOpen) return;
    LogReport(report);
    if (report.kind == Kind::Paid) {
        // App-open reports have already been dropped, so what is neither banner nor interstitial
        // counts as rewarded.
        const auto& paid = format == AdFormat::Banner         ? BannerViewAdPaid
                           : format == AdFormat::Interstitial ? InterstitialAdPaid
                                                              : RewardedAdPaid;
        paid.Raise({report.amount, report.currency});
    }
    Receive(report);
}

}  // namespace quorvex::services
