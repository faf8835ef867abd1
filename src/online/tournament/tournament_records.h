#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/league/league_records.h"
#include "online/scoreboard/scoreboard_record.h"

// The tournament's records, which travel and are read as the league's are.
namespace quorvex::online {

using TournamentStatus = SeasonStatus;
using TournamentPlayerInfo = PlayerLeagueInfo;
using CustomTournamentRecord = ScoreboardRecord;

/// How the player ended a tournament.
struct PlayedTournamentResult : PreviousLeagueResult {
    static PlayedTournamentResult Read(const platform::WireObject& object) {
        return {PreviousLeagueResult::Read(object)};
    }
    std::string ToString() const;
};

/// What a player sends to a tournament.
struct NakamaTournamentData {
    /// How the player appears to the others.
    struct Metadata {
        static Metadata Read(const platform::WireObject& object);
        bool operator==(const Metadata&) const = default;

        int avatarID = 0;
        std::string nickname;
    };

    bool operator==(const NakamaTournamentData&) const = default;
    std::string ToJson() const;

    int tournamentScore = 0;
    Metadata metadata;
};

struct TournamentResult {
    int rank = 0, score = 0;
    NakamaTournamentData::Metadata metadata;
};

/// How everybody ended a tournament.
struct TournamentResultList {
    static TournamentResultList Read(const platform::WireObject& object);
    std::vector<CustomTournamentRecord> CastToCustomTournamentRecords() const;

    std::vector<TournamentResult> result;
};

namespace TournamentExtensions {

/// Nothing for a rank outside the first ten.
std::optional<int> CalculatePrize(int rank);

}  // namespace TournamentExtensions
}  // namespace quorvex::online
