#pragma once

#include <vector>

#include "online/league/league_records.h"
#include "online/scoreboard/scoreboard_record.h"
#include "platform/backend/backend_records.h"

namespace quorvex::online {

class NakamaManager;

/// Turns what the backend lists into rows of standings. The gateway tells which row is the player's.
class NakamaExtensions {
public:
    /// Stops at the first record that cannot be read, and gives the rows before it.
    static Standings CastToCustomLeagueRecords(const std::vector<platform::ScoreRecord>& records,
                                               NakamaManager& gateway);
    static Standings CastToCustomLeagueRecords(const LeagueResultList& list, NakamaManager& gateway);
    /// These two stop in the same way.
    static ScoreboardRecords CastToCustomTournamentRecords(const std::vector<platform::ScoreRecord>& records);
    static ScoreboardRecords CastToCustomLeaderboardRecords(const std::vector<platform::ScoreRecord>& records);

    /// A record's score or rank as a row holds it. Throws when it does not fit.
    static int ToInt32(std::int64_t number);
};

}  // namespace quorvex::online
