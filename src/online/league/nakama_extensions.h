#pragma once

#include <vector>

#include "online/league/league_records.h"
#include "online/scoreboard/scoreboard_record.h"
#include "platform/backend/backend_records.h"
#include "platform/backend/wire_object.h"

namespace quorvex::online {

class NakamaManager;

/// Turns what the backend lists into rows of standings. The gateway tells which row is the player's.
class NakamaExtensions {
public:
    using Listing = platform::RowsRead<platform::ScoreRecord>;

    /// A record that cannot be read, on the wire or here, is logged and left out: it costs its own row only, and is
    /// counted among the unreadable.
    static platform::RowsRead<CustomLeagueRecord> CastToCustomLeagueRecords(const Listing& records,
                                                                            NakamaManager& gateway);
    static Standings CastToCustomLeagueRecords(const LeagueResultList& list, NakamaManager& gateway);
    /// These two leave records out in the same way.
    static ScoreboardRecords CastToCustomTournamentRecords(const Listing& records);
    static ScoreboardRecords CastToCustomLeaderboardRecords(const Listing& records);

    /// A record's score or rank as a row holds it. Throws when it does not fit.
    static int ToInt32(std::int64_t number);
};

}  // namespace quorvex::online
