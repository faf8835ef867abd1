#pragma once

#include <string>
#include <vector>

namespace quorvex::online {

/// One row of a tournament or a leaderboard. It comes from another player, and may hold anything.
struct ScoreboardRecord {
    bool operator==(const ScoreboardRecord&) const = default;
    std::string ToString() const;

    int Score = 0, Rank = 0;
    /// Empty in the rows of a finished tournament.
    std::string OwnerID;
    std::string DisplayName;
    int AvatarIndex = 0;
};

/// Empty when the rows could not be fetched, too.
using ScoreboardRecords = std::vector<ScoreboardRecord>;

}  // namespace quorvex::online
