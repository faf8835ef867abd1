/*
 * Initialization runs as a task that waits a moment, records whether it worked and then calls
 * back.
 */
#include "platform/sandbox/reporting/sandbox_social_network.h"

#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {

void SandboxSocialNetwork::Initialize(std::function<void()> finished, std::function<void(bool)> visibilityChanged) {
    StartTask(*this, Start(std::move(finished)));
}

void SandboxSocialNetwork::ReportActivation() {
    LogInfo("Social network stand-in: the game was opened");
}

Task<> SandboxSocialNetwork::Start(std::function<void()> finished) {
    co_await SandboxRoundTrip();
    // Set before the callback, which carries no result: it comes after a failure too, and the
    // caller learns the outcome from IsInitialized.
    initialized = !SandboxSettings("social").Get("startFails", false);
    finished();
}

}  // namespace quorvex::platform
