/*
 * Binds each command-line option to a field of the caller's GameOptions, so that parsing writes
 * straight into that struct. AddGameOptions stores references to it inside the CLI::App, and
 * therefore `options` must outlive the parse. The two Check functions serve as validators and
 * answer with an empty string for a good value or a message for a bad one. ParseSize also converts
 * its text, so it reports a bad one by throwing.
 */
#include "app/command_line.h"

#include <regex>

#include <CLI/CLI.hpp>

#include "devtools/developer_scenes.h"
#include "engine/base/number_text.h"

namespace quorvex::app {
namespace {

constexpr int kSmallestSide = 120, kLargestSide = 8192;

// The pattern allows at most four digits a side, so `std::stoi` cannot overflow. A side out of
// range is found by clamping: "1280x720" comes back unchanged and is returned, while "100x720"
// becomes 120x720, differs, and is refused.
glm::ivec2 ParseSize(const std::string& text) {
    if (std::smatch sides; std::regex_match(text, sides, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
        const glm::ivec2 size{std::stoi(sides[1]), std::stoi(sides[2])};
        if (glm::clamp(size, kSmallestSide, kLargestSide) == size) return size;
    }
    throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, but got \"{}\"",
                                                     kSmallestSide, kLargestSide, text));
}

std::string CheckSeed(const std::string& text) {
    return engine::ToNumber<std::uint64_t>(text) ? "" : "expected a whole number of 64 bits, without a sign";
}

std::string CheckServerUrl(const std::string& url) {
    // The host is a name or dotted address, or an IPv6 address in square brackets. Anything after
    // the host and port but a single slash is refused.
    const bool valid = std::regex_match(url, std::regex(R"(https?://([\w.-]+|\[[\da-fA-F:]+\])(:\d{1,5})?/?)"));
    return valid ? "" : "expected http://HOST[:PORT] or https://HOST[:PORT]";
}

}  // namespace

void AddGameOptions(CLI::App& commandLine, GameOptions& options) {
    auto& host = options.host;
    commandLine.add_option("--data-dir", host.dataDir, "Folder of the saves and the log")->type_name("DIR");
    commandLine.add_option("--seed", host.seed, "Seed of the dice")->check(CheckSeed);
    commandLine
        .add_option_function<std::string>(
            "--size", [&host](const std::string& text) { host.screenSize = ParseSize(text); }, "Screen size in pixels")
        ->type_name("WxH");
    commandLine.add_option("--notch", host.notchPixels, "Height of the display's cut-out in pixels")
        ->check(CLI::Range(0, 400));
    commandLine.add_option("--locale", options.locale, "The device's language")->check(CLI::IsMember({"en", "tr"}));
    commandLine.add_option("--device-id", options.deviceId, "The device's identity on the backend")->type_name("ID");
    // The flag clears a field that is true by default, so it needs a callback.
    commandLine.add_flag_callback(
        "--offline", [&options] { options.online = false; }, "Start without a network");
    auto* server = commandLine.add_option("--server", options.serverUrl, "A backend in place of the embedded one")
                       ->type_name("URL")
                       ->check(CheckServerUrl);
    // `needs` makes a key without `--server` a parse error.
    commandLine.add_option("--server-key", options.serverKey, "That backend's key")->type_name("KEY")->needs(server);
    commandLine.add_option("--scene", options.scene, "The scene to start in")
        ->check(CLI::IsMember(devtools::StartSceneNames()));
}

}  // namespace quorvex::app
