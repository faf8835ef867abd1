#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvex::platform {
class WireObject;
}

// The league's records. Those that travel name their members as the wire does. `Read` leaves a missing member at its
// default, and throws WireError for one of the wrong type or size.
namespace quorvex::online {

inline constexpr int kLeagueGroupSize = 50;

/// What a player sends to the league.
struct NakamaLeagueData {
    /// How the player appears to the group.
    struct LeagueMetadata {
        static LeagueMetadata Read(const platform::WireObject& object);

        std::string avatarURL, nickname;
        int streak_point = 0, trophy_count = 0;
        std::string userName;
    };

    static NakamaLeagueData GetThisPlayerNakamaLeagueData();
    std::string ToJson() const;
    void DebugLog() const;

    int tier_no = 1;
    std::int64_t leagueScore = 0;
    LeagueMetadata metadata;
};

/// The running season, and the player's place in it. Times are in seconds.
struct SeasonStatus {
    static SeasonStatus Read(const platform::WireObject& object);
    std::string ToString() const;

    int remainingTimeForNextTournament = 0, remainingTimeForTournamentEnd = 0;
    /// Whether there is a season to join.
    bool exist = false;
    /// Above zero once the player has joined.
    int duration = 0;
    int endActive = 0, endTime = 0, startActive = 0, currentTime = 0;
    int rank = 0, score = 0;
};

/// How the player ended a season whose result is not yet claimed.
struct PreviousLeagueResult {
    static PreviousLeagueResult Read(const platform::WireObject& object);
    std::string ToString() const;

    int rank = 0, score = 0;
    std::string tournamentId;
};

struct LeagueResult {
    int rank = 0, score = 0;
    NakamaLeagueData::LeagueMetadata metadata;
};

/// How a whole group ended its season.
struct LeagueResultList {
    static LeagueResultList Read(const platform::WireObject& object);

    std::vector<LeagueResult> result;
};

/// Names the player's group.
struct PlayerLeagueInfo {
    static PlayerLeagueInfo Read(const platform::WireObject& object);

    std::string tournamentId;
};

/// One row of the standings. Its texts and numbers come from other players, and may be anything.
struct CustomLeagueRecord {
    std::string ToString() const;

    bool ThisPlayer = false;
    int Score = 0, Rank = 0;
    std::string OwnerID, DisplayName, AvatarURL;
    int StreakPoint = 0, TrophyCount = 0;
    std::string UserName;
};

using Standings = std::vector<CustomLeagueRecord>;

}  // namespace quorvex::online
