#pragma once

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/sandbox/sandbox_network.h"
#include "platform/store/services_layer.h"

namespace quorvex::platform {

/// Has nothing to start, but takes a moment over it and can be made to fail.
class SandboxServicesLayer final : public ServicesLayer {
public:
    struct Settings {
        bool startFails = false;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, startFails)
    };

    explicit SandboxServicesLayer(Settings chosen) : settings(chosen) {}

    State CurrentState() const override { return state; }

    Task<> Initialize(std::string environment) override {
        state = State::Initializing;
        co_await SandboxRoundTrip();
        state = settings.startFails ? State::Uninitialized : State::Initialized;
        if (settings.startFails) throw std::runtime_error("The services stand-in is set to fail");
    }

private:
    Settings settings;
    State state = State::Uninitialized;
};

}  // namespace quorvex::platform
