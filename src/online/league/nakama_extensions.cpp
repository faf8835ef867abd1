/*
 * Casts what the backend lists into standings and scoreboard rows, one record at a time. The three
 * casts of a listing run through CastEachReadable, which gathers and logs the failures of the wire
 * and of the cast together. League rows, from a live listing or from a stored result list, are
 * built by the same MakeRow, so both mark the player's own row by the same test. Numbers of a
 * listing pass through ToInt32, whose exception costs just the record at hand.
 */
#include "online/league/nakama_extensions.h"

#include "online/gateway/nakama_manager.h"

namespace quorvex::online {
namespace {

// The own row is found by user name and not by owner id, because a stored result carries no id and
// is given an empty one.
CustomLeagueRecord MakeRow(const LeagueResult& result, std::string ownerId, NakamaManager& gateway) {
    const auto& face = result.metadata;
    return {
        .ThisPlayer = gateway.IsCurrentUserByName(face.userName),
        .Score = result.score,
        .Rank = result.rank,
        .OwnerID = std::move(ownerId),
        .DisplayName = face.nickname,
        .AvatarURL = face.avatarURL,
        .StreakPoint = face.streak_point,
        .TrophyCount = face.trophy_count,
        .UserName = face.userName,
    };
}

/// A record may come without any.
template <typename Metadata>
Metadata MetadataOf(const platform::ScoreRecord& record) {
    // Empty text is not valid JSON, so an empty object is read in its place.
    return ReadRecord<Metadata>(record.metadata.empty() ? "{}" : record.metadata);
}

NakamaLeagueData::LeagueMetadata FaceOf(const platform::ScoreRecord& record) {
    auto face = MetadataOf<NakamaLeagueData::LeagueMetadata>(record);
    // Without this fallback a record that came with no metadata would have no name to compare, and
    // the player's own row could go unmarked.
    if (face.userName.empty()) face.userName = record.username;
    return face;
}

void LogIfOwn(const CustomLeagueRecord& row, std::string_view owner) {
    if (!row.ThisPlayer) return;
    LogWarning(
        "{}\nUserName: {}\nDisplayName: {}\nAvatarURL: {}\nRank: {}\nScore: {}\nStreakPoint: {}\nTrophyCount: {}\n",
        owner, row.UserName, row.DisplayName, row.AvatarURL, row.Rank, row.Score, row.StreakPoint, row.TrophyCount);
}

/// Adds what could not be cast to what could not be read, and tells of both.
template <typename Cast>
auto CastEachReadable(const NakamaExtensions::Listing& records, Cast cast) {
    auto rows = platform::ReadEachRow(records.rows, cast);
    // The wire failures go in front of those of the cast, and the joined list is also what the
    // caller gets to count.
    rows.unreadable.insert(rows.unreadable.begin(), records.unreadable.begin(), records.unreadable.end());
    LogUnreadableRows(rows.unreadable);
    return rows;
}

}  // namespace

platform::RowsRead<CustomLeagueRecord> NakamaExtensions::CastToCustomLeagueRecords(const Listing& records,
                                                                                   NakamaManager& gateway) {
    return CastEachReadable(records, [&](const platform::ScoreRecord& record) {
        const LeagueResult result{ToInt32(record.rank), ToInt32(record.score), FaceOf(record)};
        CustomLeagueRecord row = MakeRow(result, record.ownerId, gateway);
        LogIfOwn(row, "OwnerID: " + record.ownerId);
        return row;
    });
}

Standings NakamaExtensions::CastToCustomLeagueRecords(const LeagueResultList& list, NakamaManager& gateway) {
    Standings rows;
    for (const LeagueResult& result : list.result) {
        // The row is logged through the reference that emplace_back returns, so the log shows what
        // was stored.
        LogIfOwn(rows.emplace_back(MakeRow(result, "", gateway)), "This Player ==> OwnerID: null");
    }
    return rows;
}

ScoreboardRecords NakamaExtensions::CastToCustomTournamentRecords(const Listing& records) {
    const auto cast = [](const platform::ScoreRecord& record) -> CustomTournamentRecord {
        const auto face = MetadataOf<NakamaTournamentData::Metadata>(record);
        return {ToInt32(record.score), ToInt32(record.rank), record.ownerId, face.nickname, face.avatarID};
    };
    // Unreadable records have been logged by now, but their number is dropped here: the caller
    // sees a shorter list and not why.
    return CastEachReadable(records, cast).rows;
}

ScoreboardRecords NakamaExtensions::CastToCustomLeaderboardRecords(const Listing& records) {
    const auto cast = [](const platform::ScoreRecord& record) -> CustomLeaderboardRecord {
        const auto face = MetadataOf<NakamaLeaderboardData::Metadata>(record);
        return {ToInt32(record.score), ToInt32(record.rank), record.ownerId, face.displayName, face.avatarIndex};
    };
    return CastEachReadable(records, cast).rows;
}

int NakamaExtensions::ToInt32(std::int64_t number) {
    // A plain cast would turn 2147483648 into a negative score, so a number outside the range is
    // refused instead.
    if (!std::in_range<int>(number)) throw platform::WireError("A score or a rank does not fit 32 bits");
    return static_cast<int>(number);
}

}  // namespace quorvex::online
