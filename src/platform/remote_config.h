#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace quorvex::platform {

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };
enum class FetchOutcome { Completed, Cancelled, Faulted };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

constexpr std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

struct FetchInfo {
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    engine::UtcTime fetchTime, throttledEndTime;
};

/// The service that serves tuning values. Its callbacks come later, and may come on any thread.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// The least level that the service itself logs.
    virtual void SetLogLevel(engine::LogLevel level) = 0;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Asks the server, unless what was last fetched is younger than `cacheAge`.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(FetchOutcome)> done) = 0;
    /// Makes what was last fetched the values that are served.
    virtual void Activate() = 0;
    virtual FetchInfo Info() const = 0;

    virtual std::vector<std::string> Keys() const = 0;
    /// Every value is a text, such as "25" or "true". Nothing for a key that the service lacks.
    virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
};

}  // namespace quorvex::platform
