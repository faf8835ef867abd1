/*
 * Polls the device for reachability and shares the result through one slot, which the static
 * accessors read without needing the component. A separate routine probes a web server and
 * remembers its own last answer. Both announce changes through the same event.
 */
#include "core/connectivity/internet_connection_checker.h"

#include <optional>
#include <utility>

#include "platform/backend/http_transport.h"
#include "platform/device.h"

namespace quorvex::core {
namespace {

constexpr const char* kProbeUrl = "https://example.com/";
constexpr auto kRequestTimeOut = 10s;

struct Connection {
    std::optional<bool> on;
    Event<bool> changed;
};

bool IsReachable() {
    return Service<platform::Device>().IsNetworkReachable();
}

void SetInternetConnectionON(bool on) {
    auto& connection = Slot<Connection>();
    // The new value is stored before the event is raised, so a listener that reads the flag sees
    // it. An empty flag differs from both values, so a first poll raises even for false.
    if (std::exchange(connection.on, on) != on) connection.changed.Raise(on);
}

}  // namespace

bool InternetConnectionChecker::InternetConnectionON() {
    auto& on = Slot<Connection>().on;
    if (!on) on = IsReachable();
    return *on;
}

Event<bool>& InternetConnectionChecker::OnInternetConnectionChanged() {
    return Slot<Connection>().changed;
}

Task<> InternetConnectionChecker::CheckConnectionRoutine(std::shared_ptr<platform::HttpTransport> web) {
    while (true) {
        // Not awaited, so checks start five seconds apart even while an earlier request, allowed
        // ten, is pending.
        StartRoutine(CheckConnection(web));
        co_await WaitForRealSeconds(kConnectionCheckIntervalInSeconds);
    }
}

Task<> InternetConnectionChecker::CheckConnection(std::shared_ptr<platform::HttpTransport> web) {
    bool answered = false;
    if (IsReachable()) {
        const auto response = co_await web->Send({.method = "HEAD", .url = kProbeUrl, .timeout = kRequestTimeOut});
        // Any status counts, even an error page, since it proves that a server answered.
        answered = response.status != platform::http_status::kNoAnswer;
    }
    if (std::exchange(lastConnectionStatus, answered) != answered) OnInternetConnectionChanged().Raise(answered);
}

void InternetConnectionChecker::OnUpdate() {
    if (timer < kConnectionCheckIntervalInSeconds) {
        timer += App().clock.DeltaTime();
        return;
    }
    // Subtracting keeps the overshoot: 5.02 leaves 0.02 towards the next interval.
    timer -= kConnectionCheckIntervalInSeconds;
    SetInternetConnectionON(IsReachable());
}

}  // namespace quorvex::core
