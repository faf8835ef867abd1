/*
 * Derives a stable device id and a language from the Linux system the game runs on, by hashing the
 * machine id with the user id and by reading the locale variables.
 */
#include "platform/sandbox/desktop_identity.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <random>
#include <span>

#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <unistd.h>

namespace quorvex::platform {
namespace {

// Without a machine id the identity is random: the game keeps it, but a reinstall is then a new device.
std::string MachineId() {
    std::string id;
    std::ifstream("/etc/machine-id") >> id;
    std::random_device entropy;
    return id.empty() ? fmt::format("{}-{}-{}-{}", entropy(), entropy(), entropy(), entropy()) : id;
}

}  // namespace

std::string DesktopDeviceId() {
    const std::string identity = fmt::format("quorvex:{}:{}", MachineId(), getuid());
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(identity.data()), identity.size(), digest.data());
    // Half of the 32-byte digest is used, which makes 32 hex digits.
    return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

std::string DesktopLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* set = std::getenv(variable);
        const std::string locale = set ? set : "";
        // The first variable that is not empty decides, even when it names no language:
        // "tr_TR.UTF-8" gives "tr", while "C" in LC_ALL gives "en" whatever LANG says.
        if (!locale.empty()) return locale.find_first_of("_.") == 2 || locale.size() == 2 ? locale.substr(0, 2) : "en";
    }
    return "en";
}

}  // namespace quorvex::platform
