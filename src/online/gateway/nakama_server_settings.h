#pragma once

#include <string>
#include <string_view>

namespace quorvex::online {

enum class ServerType { Local, Test, Production };

/// Where one of the game's servers is, and the key that logins bring to it.
struct NakamaServerSettings {
    /// The server that data/servers.json chooses. Throws when that file lacks it.
    static NakamaServerSettings Load();

    /// Takes scheme, host and port from an address such as "http://localhost:7350".
    void SetUrl(std::string_view url);
    /// Empty for the embedded backend.
    std::string Url() const;
    bool IsEmbedded() const { return serverType == ServerType::Local && host.empty(); }

    ServerType serverType = ServerType::Local;
    std::string scheme = "https";
    std::string host = "127.0.0.1";
    int port = 7350;
    std::string serverKey;
};

}  // namespace quorvex::online
