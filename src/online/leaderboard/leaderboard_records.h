#pragma once

#include <string>

#include "online/scoreboard/scoreboard_record.h"

namespace quorvex::platform {
class WireObject;
}

namespace quorvex::online {

using CustomLeaderboardRecord = ScoreboardRecord;

/// What a player sends to the leaderboards. Its members are named as the wire names them.
struct NakamaLeaderboardData {
    /// How the player appears to the others.
    struct Metadata {
        static Metadata Read(const platform::WireObject& object);
        bool operator==(const Metadata&) const = default;

        std::string displayName;
        int avatarIndex = 0;
    };

    bool operator==(const NakamaLeaderboardData&) const = default;
    std::string ToJson() const;
    std::string ToString() const;

    int totalMoney = 0;
    Metadata leaderboardRecordMetadata;
};

}  // namespace quorvex::online
