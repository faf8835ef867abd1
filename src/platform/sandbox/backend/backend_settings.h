#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorvex::platform {

/// When the seasons of a competition run. They follow each other without a gap, counted from a Monday 00:00 UTC.
struct SeasonSchedule {
    std::chrono::seconds length;
    /// For this long before a season's end nobody can join it any more.
    std::chrono::seconds closedFor{0};
};

/// How the stand-in backend behaves.
struct BackendSettings {
    /// The key that logins must bring. Without one any key will do, which suits a backend inside the game.
    std::optional<std::string> serverKey;
    /// Decides the ids and user names of new accounts.
    std::uint64_t seed = 0;
    SeasonSchedule league{.length = std::chrono::weeks(1)};
    SeasonSchedule tournament{.length = std::chrono::days(1), .closedFor = std::chrono::minutes(10)};
    std::chrono::seconds tokenLifetime = std::chrono::hours(2);
    std::chrono::seconds refreshTokenLifetime = std::chrono::days(30);
    /// Off, a write survives a killed process but perhaps not a power cut.
    bool waitForDisk = false;
};

/// The backend's only source of time. It is called on the thread that hands a request in.
using BackendCalendar = std::function<std::chrono::sys_seconds()>;

}  // namespace quorvex::platform
