/*
 * Moves a slot between NotLoaded, Loading and Loaded as requests are made and reports come in. A
 * failed load, reported or thrown, leads to ScheduleRetry, whose task calls LoadNext after the
 * wait.
 */
#include "services/ads/adapters/ad_slot.h"

namespace quorvex::services {

using Kind = platform::AdReport::Kind;

void AdSlot::Load() {
    if (state != LoadState::NotLoaded) return;
    // Set before the request, so that a report arriving during the call is not overwritten.
    state = LoadState::Loading;
    try {
        Request();
    } catch (const std::exception& exception) {
        LogError("Request{}Ad() --> {}", NameOf(Unit().format), exception.what());
        ScheduleRetry();
    }
}

void AdSlot::LoadNext() {
    state = LoadState::NotLoaded;
    Load();
}

void AdSlot::Receive(const platform::AdReport& report) {
    if (report.unit != Unit()) return;
    if (report.kind == Kind::Loaded) {
        state = LoadState::Loaded;
        retryAttempt = 0;
        retry.Stop();
    } else if (report.kind == Kind::LoadFailed) {
        ScheduleRetry();
    }
    OnReport(report);
}

void AdSlot::ScheduleRetry() {
    state = LoadState::Loading;
    retryAttempt = std::min(retryAttempt + 1, setup.retryCap);
    // The bidder starts loads too, so a failure may come while a retry is already waiting.
    retry.Stop();
    // With a cap of 5 the waits are 2, 4, 8, 16, 32 and then 32 seconds again; a successful load
    // brings the next one back to 2.
    retry = StartTask(*this, RetryAfter(static_cast<float>(1 << retryAttempt)));
}

Task<> AdSlot::RetryAfter(float seconds) {
    co_await WaitForRealSeconds(seconds);
    LoadNext();
}

}  // namespace quorvex::services
