/*
 * Reads from a JSON asset which server to use, and converts its address between one URL and
 * separate scheme, host and port.
 */
#include "online/gateway/nakama_server_settings.h"

#include "core/extensions/text_parsing.h"
#include "engine/engine.h"
#include "platform/json_text.h"

namespace quorvex::online {
namespace {

constexpr int kHttpPort = 80, kHttpsPort = 443;

// Matches exact spelling, case included; another name throws instead of falling back to a server.
ServerType TypeNamed(std::string_view name) {
    if (name == "Local") return ServerType::Local;
    if (name == "Test") return ServerType::Test;
    if (name == "Production") return ServerType::Production;
    throw std::runtime_error(fmt::format("There is no server type \"{}\"", name));
}

}  // namespace

NakamaServerSettings NakamaServerSettings::Load() {
    const auto file = platform::ParseJson(ReadAsset("data/servers.json"));
    const auto type = file.at("serverType").get<std::string>();
    NakamaServerSettings settings{.serverType = TypeNamed(type)};
    // The type's name is also the key of its section, so "Test" reads the member "Test"; a missing
    // section throws.
    const auto& server = file.at(type);
    platform::ReadJsonMember(server, "scheme", settings.scheme);
    platform::ReadJsonMember(server, "host", settings.host);
    platform::ReadJsonMember(server, "port", settings.port);
    platform::ReadJsonMember(server, "serverKey", settings.serverKey);
    return settings;
}

void NakamaServerSettings::SetUrl(std::string_view url) {
    constexpr std::string_view kSeparator = "://";
    const std::size_t schemeEnd = url.find(kSeparator);
    if (schemeEnd == url.npos) throw std::invalid_argument(fmt::format("\"{}\" names no scheme", url));
    // Set ahead of the port, whose default depends on it: https without a port gives 443, other
    // schemes give 80.
    scheme = url.substr(0, schemeEnd);
    url.remove_prefix(schemeEnd + kSeparator.size());
    if (url.ends_with('/')) url.remove_suffix(1);

    // An IPv6 address has colons of its own, inside its brackets.
    const std::size_t colon = url.ends_with(']') ? url.npos : url.rfind(':');
    const int usualPort = scheme == "https" ? kHttpsPort : kHttpPort;
    host = url.substr(0, colon);
    // With no colon, the substr above took the whole rest as host. For "localhost:7350" the host
    // is "localhost" and the port 7350.
    port = colon == url.npos ? usualPort : core::ParseNumber<int>(url.substr(colon + 1));
}

std::string NakamaServerSettings::Url() const {
    return IsEmbedded() ? "" : fmt::format("{}://{}:{}", scheme, host, port);
}

}  // namespace quorvex::online
