#pragma once

#include <nlohmann/json.hpp>

#include "platform/backend/curl_transport.h"
#include "platform/geolocation.h"

namespace quorvex::platform {

/// Answers the place in its settings. Given an endpoint it asks that web service instead, for real.
class SandboxGeolocation final : public Geolocation {
public:
    struct Settings {
        std::string country = "GB", region = "England";
        bool fails = false;
        std::string endpoint;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, country, region, fails, endpoint)
    };

    explicit SandboxGeolocation(Settings chosen);

    engine::Task<IPInfo> Locate() override;

private:
    engine::Task<IPInfo> AskEndpoint();

    Settings settings;
    CurlTransport transport;
};

}  // namespace quorvex::platform
