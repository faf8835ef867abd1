/*
 * Reads one server entry from the sample's JSON asset and builds a backend client from it. An
 * entry with a host gets a transport and address of its own, while an empty host borrows those of
 * the running game.
 */
#include "devtools/purchase_sample/nakama_settings.h"

#include "engine/engine.h"
#include "online/gateway/server_access.h"
#include "platform/backend/curl_transport.h"
#include "platform/device.h"
#include "platform/json_text.h"

namespace quorvex::devtools::purchase_sample {

NakamaSettings NakamaSettings::Load() {
    const auto file = platform::ParseJson(ReadAsset("data/purchase_sample_servers.json"));
    // The file's serverType names the member to read, so "Test" picks the object stored under
    // "Test". A name without such a member throws.
    const auto& server = file.at(file.at("serverType").get<std::string>());
    NakamaSettings settings;
    platform::ReadJsonMember(server, "scheme", settings.scheme);
    platform::ReadJsonMember(server, "host", settings.host);
    platform::ReadJsonMember(server, "port", settings.port);
    platform::ReadJsonMember(server, "serverKey", settings.serverKey);
    return settings;
}

platform::BackendClient NakamaSettings::CreateClient() const {
    const auto& run = Service<online::ServerAccess>();
    platform::BackendClient::Options options{.transport = run.transport,
                                             .url = run.settings.Url(),
                                             .serverKey = serverKey,
                                             .retry = {.baseDelay = 500ms, .maxRetries = 3}};
    if (!host.empty()) {
        options.transport =
            std::make_shared<platform::CurlTransport>([] { return Service<platform::Device>().IsNetworkReachable(); });
        options.url = fmt::format("{}://{}:{}", scheme, host, port);
    } else if (run.isKeyFromCommandLine) {
        // Without a host the entry's key still applies, unless this run was given one on its
        // command line, which then wins.
        options.serverKey = run.settings.serverKey;
    }
    return platform::BackendClient(std::move(options));
}

}  // namespace quorvex::devtools::purchase_sample
