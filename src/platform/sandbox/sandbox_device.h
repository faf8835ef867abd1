/*
 * Answers questions about the device from values handed over at construction. The identifier and
 * the language stay fixed, while reachability can be switched during the run to play a lost or
 * regained connection.
 */
#pragma once

#include <atomic>
#include <string>
#include <utility>

#include "platform/device.h"

namespace quorvex::platform {

/// A device that is whatever its host says it is.
class SandboxDevice final : public Device {
public:
    SandboxDevice(std::string id, std::string languageCode, bool online)
        : identifier(std::move(id)), language(std::move(languageCode)), reachable(online) {}

    std::string UniqueIdentifier() const override { return identifier; }
    std::string Language() const override { return language; }
    std::string Model() const override { return "Desktop"; }
    std::string OperatingSystem() const override;
    bool IsNetworkReachable() const override { return reachable; }

    void SetNetworkReachable(bool online) { reachable = online; }

private:
    std::string identifier, language;
    // Atomic, so that one thread may switch it while another reads it.
    std::atomic<bool> reachable;
};

}  // namespace quorvex::platform
