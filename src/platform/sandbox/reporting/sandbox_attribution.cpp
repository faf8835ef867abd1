/*
 * Plays an attribution service with two tasks that wait for the network: one compares the
 * configured source with the remembered one, the other answers tracked events. Start has to come
 * first, because it supplies the callbacks that both tasks use and loads the source that Current
 * answers from.
 */
#include "platform/sandbox/reporting/sandbox_attribution.h"

#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

constexpr const char* kAdid = "sandbox";

SandboxSettings Settings() {
    return SandboxSettings("attribution");
}

}  // namespace

void SandboxAttribution::Start(AttributionConfig startConfig) {
    config = std::move(startConfig);
    // Loaded before the task starts, so that Current can answer with the last run's source while
    // FindSource is still waiting, and so that FindSource has something to compare with.
    known = memory.Load<Source>();
    StartTask(*this, FindSource());
}

std::optional<AttributionRecord> SandboxAttribution::Current() const {
    if (known.network.empty()) return std::nullopt;
    AttributionRecord record{
        .trackerName = known.network, .network = known.network, .campaign = known.campaign, .adid = kAdid};
    // A cost of 0 is reported as a cost, while the default of -1 leaves the three cost fields
    // unset.
    if (known.costAmount >= 0) {
        record.costType = "install";
        record.costAmount = known.costAmount;
        record.costCurrency = "USD";
    }
    return record;
}

void SandboxAttribution::TrackEvent(std::string token) {
    StartTask(*this, Deliver(std::move(token)));
}

Task<> SandboxAttribution::FindSource() {
    co_await SandboxRoundTripOnceOnline();
    const auto settings = Settings();
    const Source found{settings.Get("network", "Organic"), settings.Get("campaign", ""),
                       settings.Get("costAmount", -1.0)};
    // The same network, campaign and cost as last time end here without a callback. A changed
    // campaign alone is enough to go on.
    if (found.network.empty() || found == known) co_return;
    known = found;
    memory.Save(known);
    // Current has a value here, because the network was found not empty and `known` was set before
    // the call.
    if (config.attributionChanged) config.attributionChanged(*Current());
}

Task<> SandboxAttribution::Deliver(std::string token) {
    co_await SandboxRoundTripOnceOnline();
    const bool fails = Settings().Get("eventsFail", false);
    const char* outcome = fails ? "Refused by the stand-in" : "Noted by the stand-in";
    LogInfo("Attribution event {}: {}", token, outcome);
    const auto& tell = fails ? config.eventFailed : config.eventSucceeded;
    if (tell) tell({.adid = kAdid, .message = outcome, .eventToken = token});
}

}  // namespace quorvex::platform
