#pragma once

#include "engine/engine.h"
#include "platform/device.h"

namespace quorvex::platform {

/// As long as a stand-in pretends that its server takes to answer.
inline Deadline SandboxRoundTrip() {
    return Delay(200ms);
}

inline bool IsDeviceOnline() {
    return Service<Device>().IsNetworkReachable();
}

/// For what a service keeps trying until it gets through.
inline Task<> SandboxRoundTripOnceOnline() {
    co_await WaitUntil(IsDeviceOnline);
    co_await SandboxRoundTrip();
}

}  // namespace quorvex::platform
