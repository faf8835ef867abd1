#pragma once

#include "engine/async/task.h"
#include "engine/base/object.h"
#include "platform/reporting/social_network.h"

namespace quorvex::platform {

/// Starts after a moment and writes each activation to the log. It has no screens, so it never covers the game.
/// Settings under "social": `startFails`.
class SandboxSocialNetwork final : public SocialNetwork, public engine::Object {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> finished, std::function<void(bool)> visibilityChanged) override;
    void ReportActivation() override;

private:
    engine::Task<> Start(std::function<void()> finished);

    bool initialized = false;
};

}  // namespace quorvex::platform
