#pragma once

#include <nlohmann/json.hpp>

#include "engine/async/task.h"
#include "engine/base/object.h"
#include "platform/reporting/social_network.h"

namespace quorvex::platform {

/// Starts after a moment and writes each activation to the log. It has no screens, so it never covers the game.
class SandboxSocialNetwork final : public SocialNetwork, public engine::Object {
public:
    struct Settings {
        bool startFails = false;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, startFails)
    };

    explicit SandboxSocialNetwork(Settings chosen) : settings(chosen) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> finished, std::function<void(bool)> visibilityChanged) override;
    void ReportActivation() override;

private:
    engine::Task<> Start(std::function<void()> finished);

    Settings settings;
    bool initialized = false;
};

}  // namespace quorvex::platform
