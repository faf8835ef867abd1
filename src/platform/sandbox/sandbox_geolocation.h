#pragma once

#include "platform/backend/curl_transport.h"
#include "platform/geolocation.h"

namespace quorvex::platform {

/// Answers the place in its settings. Given an endpoint it asks that web service instead, for real.
/// Settings under "geolocation": `country`, `region`, `fails`, `endpoint`.
class SandboxGeolocation final : public Geolocation {
public:
    SandboxGeolocation();

    engine::Task<IPInfo> Locate() override;

private:
    engine::Task<IPInfo> Ask(std::string endpoint);

    CurlTransport transport;
};

}  // namespace quorvex::platform
