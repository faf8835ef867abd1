#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/ad_network.h"

namespace quorvex::platform {

/// A buyer that is asked for its bids ahead of the mediation network's auctions. It answers on the main thread.
class AdBidder {
public:
    struct Options {
        std::string appId;
        /// The network that shows what it wins.
        std::string servedNetwork;
        /// The versions of the rich-media standard, MRAID, that the game can show.
        std::vector<std::string> richMediaVersions;
    };

    struct Slot {
        std::string id;
        int width = 0, height = 0;
    };

    virtual ~AdBidder() = default;

    virtual void Start(const Options& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableTestingAndLogging() = 0;
    virtual void RequestBid(const Slot& slot, std::function<void(const AdBid&)> onAnswer) = 0;
};

}  // namespace quorvex::platform
