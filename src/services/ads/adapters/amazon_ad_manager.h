#pragma once

#include "platform/ads/ad_bidder.h"
#include "services/ads/adapters/ad_network_adapter.h"

namespace quorvex::services {

/// The adapter of the bidder. It asks once for a bid on each of the mediation network's units and hands the answers on.
class AmazonAdManager final : public Component {
public:
    explicit AmazonAdManager(AdManagerSettings adSettings) : settings(std::move(adSettings)) {}

    /// False when bidding is switched off.
    Task<bool> Init(AdNetworkAdapter::Formats formats);

private:
    void RequestBid(const platform::AdBidder::Slot& slot, const platform::AdUnit& unit);
    void OnBid(const platform::AdUnit& unit, const platform::AdBid& bid);

    AdManagerSettings settings;
    platform::AdBidder& bidder = Service<platform::AdBidder>();
    platform::MediationNetwork& mediation = Service<platform::MediationNetwork>();
};

}  // namespace quorvex::services
