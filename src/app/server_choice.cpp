/*
 * Lays the options over the loaded settings and picks the transport that suits the result.
 */
#include "app/server_choice.h"

#include "platform/backend/curl_transport.h"
#include "platform/sandbox/backend/embedded_backend.h"
#include "platform/sandbox/sandbox_network.h"

namespace quorvex::app {

online::ServerAccess ChooseServer(const GameOptions& options) {
    auto settings = online::NakamaServerSettings::Load();
    if (!options.serverUrl.empty()) settings.SetUrl(options.serverUrl);
    if (!options.serverKey.empty()) settings.serverKey = options.serverKey;

    // The merged settings decide, so a loaded address counts as much as one from the options. The
    // last value tells whether the options themselves gave a key.
    if (!settings.IsEmbedded())
        return {settings, std::make_shared<platform::CurlTransport>(platform::IsDeviceOnline),
                !options.serverKey.empty()};
    return {settings, platform::MakeEmbeddedTransport(platform::IsDeviceOnline, {.seed = options.host.seed})};
}

}  // namespace quorvex::app
