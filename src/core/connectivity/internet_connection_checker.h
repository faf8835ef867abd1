#pragma once

#include <memory>
#include <optional>

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::platform {
class HttpTransport;
}

namespace quorvex::core {

/// Holds the game's one connectivity flag: whether the device reaches any network. The flag is read on first use, and
/// again every few seconds of game time for as long as this component exists.
class InternetConnectionChecker final : public SingletonBehaviour<InternetConnectionChecker> {
public:
    static constexpr float kConnectionCheckIntervalInSeconds = 5;

    InternetConnectionChecker() : SingletonBehaviour({.dontDestroyOnLoad = true}) {}

    static bool InternetConnectionON();
    /// Raised with the new value.
    static Event<bool>& OnInternetConnectionChanged();

    /// A stricter check, which the game does not start: it keeps asking a public web server, and announces each change
    /// in whether that answers. It leaves the flag alone.
    Task<> CheckConnectionRoutine(std::shared_ptr<platform::HttpTransport> web);
    /// What that check last found.
    std::optional<bool> HasInternetConnection() const { return lastConnectionStatus; }

private:
    void OnUpdate() override;
    Task<> CheckConnection(std::shared_ptr<platform::HttpTransport> web);

    float timer = 0;
    std::optional<bool> lastConnectionStatus;
};

}  // namespace quorvex::core
