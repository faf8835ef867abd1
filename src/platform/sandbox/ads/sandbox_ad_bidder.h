#pragma once

#include "engine/engine.h"
#include "platform/ads/ad_bidder.h"

namespace quorvex::platform {

/// A bidder that bids on everything while the device is online. The section "bidder" of `sandbox.json`, defaults first:
///
///     "start": "ok" | "never"     "bid": "ok" | "none"
class SandboxAdBidder final : public AdBidder, public Object {
public:
    void Start(const Options& options) override;
    bool IsInitialized() const override { return initialized; }
    void EnableTestingAndLogging() override { logging = true; }
    void RequestBid(const Slot& slot, std::function<void(const AdBid&)> onAnswer) override;

private:
    Task<> StartUp();

    bool initialized = false, logging = false;
};

}  // namespace quorvex::platform
