/*
 * Starts the social network's service if needed, reports the activation and then raises the shared
 * event. Both the first start and a repeated one end in `FinishStart`.
 */
#include "services/analytics/facebook_controller.h"

#include "engine/engine.h"
#include "platform/reporting/social_network.h"

namespace quorvex::services {
namespace {

// Held in a slot because the controller has only static functions and no object to own the event.
struct SocialEvents {
    Event<> initialized;
};

void FinishStart() {
    // Asked again here because the start can finish without success.
    if (auto& network = Service<platform::SocialNetwork>(); network.IsInitialized()) {
        network.ReportActivation();
    } else {
        LogError("Failed to Initialize the Facebook SDK");
    }
    FacebookController::OnFacebookInitialized().Raise();
}

void LogVisibility(bool gameShown) {
    LogInfo("{}", gameShown ? "Game resumed" : "Game paused");
}

}  // namespace

void FacebookController::InitializeFacebookSdk() {
    if (auto& network = Service<platform::SocialNetwork>(); network.IsInitialized()) {
        FinishStart();
    } else {
        network.Initialize(FinishStart, LogVisibility);
    }
}

Event<>& FacebookController::OnFacebookInitialized() {
    return Slot<SocialEvents>().initialized;
}

}  // namespace quorvex::services
