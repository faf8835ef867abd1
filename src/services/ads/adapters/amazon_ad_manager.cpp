/*
 * Starts the bidder, asks for a bid per wanted format and passes each answer to the mediation
 * network. Init must run as a task, since it waits for the bidder before the first request. Bids
 * come back later in OnBid, which attaches them to the unit and then has the ad made or loaded.
 */
#include "services/ads/adapters/amazon_ad_manager.h"

#include "services/ads/ad_manager.h"

namespace quorvex::services {
namespace {

using platform::AdFormat;

constexpr int kAdWidth = 320, kBannerHeight = 50, kVideoHeight = 480;

}  // namespace

Task<bool> AmazonAdManager::Init(AdNetworkAdapter::Formats formats) {
    if (settings.amazonAppId.empty()) co_return false;
    bidder.Start({settings.amazonAppId, mediation.Name(), {"1.0", "2.0", "3.0"}});
    while (!bidder.IsInitialized()) co_await Delay(1000ms);

    // Rewarded ads have no switch in Formats, so their bid depends only on the slot id.
    RequestBid({settings.amazonRewardedVideoSlotId, kAdWidth, kVideoHeight},
               {AdFormat::Rewarded, AdManager::RewardedAdUnitIdForAmazon()});
    if (formats.initializeBannerView) {
        RequestBid({settings.amazonBannerSlotId, kAdWidth, kBannerHeight},
                   {AdFormat::Banner, AdManager::BannerAdUnitIdForAmazon()});
    }
    if (formats.initializeInterstitialAd) {
        RequestBid({settings.amazonVideoInterstitialSlotId, kAdWidth, kVideoHeight},
                   {AdFormat::Interstitial, AdManager::InterstitialAdUnitIdForAmazon()});
    }
    if (settings.isAmazonTestModeActive) bidder.EnableTestingAndLogging();
    LogInfo("AmazonAdManager --> the bidder is ready");
    // True means that the bids were requested, not that one has arrived.
    co_return true;
}

void AmazonAdManager::RequestBid(const platform::AdBidder::Slot& slot, const platform::AdUnit& unit) {
    if (slot.id.empty()) return;
    // Catching here keeps a failure for one slot from stopping the requests for the others.
    try {
        // The unit is captured by value, because the caller's temporary is gone when the bid
        // arrives.
        bidder.RequestBid(slot, WhileAlive(*this, [this, unit](const platform::AdBid& bid) { OnBid(unit, bid); }));
    } catch (const std::exception& exception) {
        LogError("AmazonAdManager --> RequestBid() --> {}", exception.what());
    }
}

void AmazonAdManager::OnBid(const platform::AdUnit& unit, const platform::AdBid& bid) {
    if (unit.format != AdFormat::Interstitial) {
        LogInfo("AmazonAdManager --> {} bid {}", NameOf(unit.format),
                bid.response ? "succeeded" : "failed: " + bid.error);
    }
    // The bid has to be set before the load that is to use it. A failed bid is handed on as well,
    // and the ad is requested all the same.
    mediation.SetBid(unit, bid);
    if (unit.format == AdFormat::Banner) {
        mediation.CreateBanner(
            unit, {.position = platform::BannerPosition::BottomCenter, .placement = "MY_BANNER_PLACEMENT"});
    } else {
        mediation.Load(unit);
    }
}

}  // namespace quorvex::services
