/*
 * Looks up a place in one of two ways: from the settings after a pretended delay, or from a web
 * service when an endpoint is set. Whichever way is taken, a lookup without an answer ends in an
 * exception rather than an empty place.
 */
#include "platform/sandbox/sandbox_geolocation.h"

#include <stdexcept>

#include "platform/backend/wire_object.h"
#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {

SandboxGeolocation::SandboxGeolocation() : transport(IsDeviceOnline) {}

Task<IPInfo> SandboxGeolocation::Locate() {
    const SandboxSettings settings("geolocation");
    const bool fails = settings.Get("fails", false);
    const std::string endpoint = settings.Get("endpoint", "");
    // A configured failure takes precedence over the endpoint, so no request is sent then.
    if (!fails && !endpoint.empty()) co_return co_await Ask(endpoint);
    co_await SandboxRoundTrip();
    if (fails) throw std::runtime_error("The geolocation stand-in is set to fail");
    // Tested after the delay, so a connection lost during the wait counts as well.
    if (!IsDeviceOnline()) throw std::runtime_error("The device is offline");
    co_return IPInfo{settings.Get("country", "GB"), settings.Get("region", "England")};
}

Task<IPInfo> SandboxGeolocation::Ask(std::string endpoint) {
    const HttpResponse response =
        co_await transport.Send({.url = endpoint, .timeout = 5s, .maxReplyBytes = 1 << 16, .followRedirects = true});
    // Without an answer there is no HTTP status to report, so the transport's own error text is
    // passed on.
    if (response.status == http_status::kNoAnswer) throw std::runtime_error(response.error);
    if (!response.Succeeded()) throw std::runtime_error(fmt::format("The lookup answered {}", response.status));

    const auto reply = WireObject::Parse(response.body);
    IPInfo place{reply.Text("country"), reply.Text("region")};
    // The country is required, whereas an empty region is let through.
    if (place.country.empty()) throw std::runtime_error("The lookup named no country");
    co_return place;
}

}  // namespace quorvex::platform
