#include "core/connectivity/internet_connection_checker.h"

#include <optional>
#include <utility>

#include "platform/device.h"

namespace quorvex::core {
namespace {

struct Connection {
    std::optional<bool> on;
    Event<bool> changed;
};

bool IsReachable() {
    return Service<platform::Device>().IsNetworkReachable();
}

void SetInternetConnectionON(bool on) {
    auto& connection = Slot<Connection>();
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

void InternetConnectionChecker::OnUpdate() {
    if (timer < kConnectionCheckIntervalInSeconds) {
        timer += App().clock.DeltaTime();
        return;
    }
    timer -= kConnectionCheckIntervalInSeconds;
    SetInternetConnectionON(IsReachable());
}

}  // namespace quorvex::core
