#include "platform/sandbox/reporting/sandbox_attribution.h"

#include "platform/sandbox/sandbox_network.h"

namespace quorvex::platform {
namespace {

constexpr const char* kAdid = "sandbox";

}  // namespace

void SandboxAttribution::Start(AttributionConfig startConfig) {
    config = std::move(startConfig);
    known = memory.Load<Source>();
    StartTask(*this, FindSource());
}

std::optional<AttributionRecord> SandboxAttribution::Current() const {
    if (known.network.empty()) return std::nullopt;
    AttributionRecord record{
        .trackerName = known.network, .network = known.network, .campaign = known.campaign, .adid = kAdid};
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
    const Source found{settings.network, settings.campaign, settings.costAmount};
    if (found.network.empty() || found == known) co_return;
    known = found;
    memory.Save(known);
    if (config.attributionChanged) config.attributionChanged(*Current());
}

Task<> SandboxAttribution::Deliver(std::string token) {
    co_await SandboxRoundTripOnceOnline();
    const char* outcome = settings.eventsFail ? "Refused by the stand-in" : "Noted by the stand-in";
    LogInfo("Attribution event {}: {}", token, outcome);
    const auto& tell = settings.eventsFail ? config.eventFailed : config.eventSucceeded;
    if (tell) tell({.adid = kAdid, .message = outcome, .eventToken = token});
}

}  // namespace quorvex::platform
