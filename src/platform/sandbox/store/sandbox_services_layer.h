#pragma once

#include <stdexcept>

#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_settings.h"
#include "platform/store/services_layer.h"

namespace quorvex::platform {

/// Has nothing to start, but takes a moment over it. The setting `servicesFail` under "store" makes it fail.
class SandboxServicesLayer final : public ServicesLayer {
public:
    State CurrentState() const override { return state; }

    Task<> Initialize(std::string environment) override {
        state = State::Initializing;
        co_await SandboxRoundTrip();
        const bool fails = SandboxSettings("store").Get("servicesFail", false);
        state = fails ? State::Uninitialized : State::Initialized;
        if (fails) throw std::runtime_error("The services stand-in is set to fail");
    }

private:
    State state = State::Uninitialized;
};

}  // namespace quorvex::platform
