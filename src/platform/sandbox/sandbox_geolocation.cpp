#include "platform/sandbox/sandbox_geolocation.h"

#include <stdexcept>

#include "platform/backend/wire_object.h"
#include "platform/sandbox/sandbox_network.h"

namespace quorvex::platform {

SandboxGeolocation::SandboxGeolocation(Settings chosen) : settings(std::move(chosen)), transport(IsDeviceOnline) {}

Task<IPInfo> SandboxGeolocation::Locate() {
    if (!settings.fails && !settings.endpoint.empty()) co_return co_await AskEndpoint();
    co_await SandboxRoundTrip();
    if (settings.fails) throw std::runtime_error("The geolocation stand-in is set to fail");
    if (!IsDeviceOnline()) throw std::runtime_error("The device is offline");
    co_return IPInfo{settings.country, settings.region};
}

Task<IPInfo> SandboxGeolocation::AskEndpoint() {
    const HttpResponse response = co_await transport.Send(
        {.url = settings.endpoint, .timeout = 5s, .maxReplyBytes = 1 << 16, .followRedirects = true});
    if (response.status == http_status::kNoAnswer) throw std::runtime_error(response.error);
    if (!response.Succeeded()) throw std::runtime_error(fmt::format("The lookup answered {}", response.status));

    const auto reply = WireObject::Parse(response.body);
    IPInfo place{reply.Text("country"), reply.Text("region")};
    if (place.country.empty()) throw std::runtime_error("The lookup named no country");
    co_return place;
}

}  // namespace quorvex::platform
