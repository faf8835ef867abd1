/*
 * Answers each bid request after awaiting SandboxRoundTrip, and looks at the connection and the
 * settings only then, so a change made while the request is under way still counts. Start only
 * leads to a flag being set, and RequestBid does not consult that flag.
 */
#include "platform/sandbox/ads/sandbox_ad_bidder.h"

#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

constexpr auto kSection = "bidder";

Task<> Bid(std::function<void(const AdBid&)> onAnswer) {
    co_await SandboxRoundTrip();
    if (!IsDeviceOnline()) co_return onAnswer({.error = "the device is offline"});
    if (SandboxSettings(kSection).Choice("bid", {"ok", "none"}) == "none") co_return onAnswer({.error = "no bid"});
    onAnswer({.response = "Sandbox Bidder"});
}

}  // namespace

void SandboxAdBidder::Start(const Options&) {
    // With "never" no task is started, so IsInitialized stays false.
    if (SandboxSettings(kSection).Choice("start", {"ok", "never"}) == "ok") StartTask(*this, StartUp());
}

Task<> SandboxAdBidder::StartUp() {
    co_await SandboxRoundTrip();
    initialized = true;
}

void SandboxAdBidder::RequestBid(const Slot& slot, std::function<void(const AdBid&)> onAnswer) {
    if (logging) LogInfo("Sandbox Bidder: asked about {} ({} x {})", slot.id, slot.width, slot.height);
    StartTask(*this, Bid(std::move(onAnswer)));
}

}  // namespace quorvex::platform
