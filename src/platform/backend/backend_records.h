#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex::platform {

/// The one leaderboard of the stand-in backend: everybody's best total.
constexpr std::string_view kLifetimeLeaderboardId = "global_lifetime_leaderboard";

/// A player's account. What the server left out is empty.
struct Account {
    std::string id;
    std::string username;
    std::string displayName;
    std::string avatarUrl;
    std::string location;
    /// JSON: the last snapshot of the player's progress.
    std::string metadata;
    /// As in "2026-03-02T09:00:00Z".
    std::string createTime;
};

/// A change to an account. What is not given stays as it is.
struct AccountUpdate {
    std::optional<std::string> username;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    std::optional<std::string> location;
};

/// Names a stored object. Without a user id it is one that the system owns.
struct StorageId {
    std::string collection;
    std::string key;
    std::string userId;
};

struct StorageObject {
    StorageId id;
    /// JSON.
    std::string value;
};

/// One row of a tournament or a leaderboard.
struct ScoreRecord {
    std::string ownerId;
    std::string username;
    std::int64_t score = 0;
    std::int64_t rank = 0;
    /// JSON: how the row's player wants to be shown.
    std::string metadata;
};

}  // namespace quorvex::platform
