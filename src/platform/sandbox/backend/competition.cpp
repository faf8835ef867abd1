/*
 * Sorts players who join into groups by tier and season, and turns each group into stored results
 * once its season has ended. Membership rests on two things: a score row on the group's board, and
 * a stored object that names the group. Join writes both, StandingOf asks for both and Settle
 * removes both. Settle has to come first because the lookup by player does not compare a group's
 * end with the time.
 */
#include "platform/sandbox/backend/competition.h"

#include <stdexcept>
#include <utility>

#include "platform/backend/wire_object.h"
#include "platform/sandbox/backend/api_error.h"

namespace quorvex::platform {
namespace {

using nlohmann::json;
using std::chrono::seconds;

// The origin of the season grid. 5 January 1970 was a Monday, so seasons of a week start on
// Mondays and seasons of a day at midnight UTC.
constexpr std::chrono::sys_days kFirstMonday{std::chrono::January / 5 / 1970};

std::int64_t Seconds(Competition::Time time) {
    return time.time_since_epoch().count();
}

}  // namespace

Competition::Competition(engine::SqliteDatabase& db, Rules competitionRules)
    : database(db), objects(db), scores(db), rules(std::move(competitionRules)) {
    // StandingOf takes a remainder by this length, so zero would divide by zero there.
    if (rules.schedule.length <= seconds(0)) throw std::invalid_argument("A season must last a second or more");
}

// A player whose active object was deleted counts as not joined, even while the score row remains,
// and gets the running season without a record. For a joined player openToJoin keeps its default
// of false.
Competition::Standing Competition::StandingOf(const std::string& userId, Time now) {
    if (const auto group = GroupOf(userId); group && objects.Read(ActiveId(userId))) {
        return {
            .start = group->start, .end = group->end, .groupId = group->id, .record = scores.Find(group->id, userId)};
    }
    // With a length of a week, Wednesday 14 January 1970 12:00 is 9.5 days after the first Monday.
    // The remainder is 2.5 days, so the season began on Monday the 12th at 00:00. A season that
    // ends at midnight and closes ten minutes early can last be joined at 23:49:59.
    const auto [length, closedFor] = rules.schedule;
    const Time start = now - (now - kFirstMonday) % length;
    return {.start = start, .end = start + length, .openToJoin = now < start + length - closedFor};
}

bool Competition::HasUnclaimedResult(const std::string& userId) {
    return objects.Read(ResultId(userId)).has_value();
}

bool Competition::IsRunningGroup(const std::string& groupId) {
    return database.Query("SELECT 1 FROM season_groups WHERE competition = ? AND board = ?", rules.name, groupId)
        .Step();
}

void Competition::Join(const std::string& userId, int tier, const ScoreEntry& entry, Time now) {
    // The next result would overwrite the one that waits, and its prize would be lost.
    if (HasUnclaimedResult(userId)) throw ApiError(http_status::kConflict, "Claim the last season's result first.");

    auto group = GroupOf(userId);
    // A group is still found when only the active object was deleted. The player then returns to
    // it, whatever tier is asked for and even after joining has closed.
    if (!group) {
        const Standing season = StandingOf(userId, now);
        if (!season.openToJoin) return;
        group = GroupWithRoom(tier, season);
    }
    scores.Submit(group->id, userId, entry, rules.scoreRule);
    objects.Write(ActiveId(userId), WriteWireJson({{"tournamentId", group->id}}));
}

void Competition::Submit(const std::string& userId, const ScoreEntry& entry, Time now) {
    const Standing standing = StandingOf(userId, now);
    if (!standing.record) throw ApiError(http_status::kConflict, "Join the season before sending a score.");
    scores.Submit(standing.groupId, userId, entry, rules.scoreRule);
}

std::vector<Competition::Placing> Competition::Settle(Time now) {
    std::vector<Placing> placings;
    // Each pass must delete its group's row, or EndedGroup would find the same group again and the
    // loop would not end. Results are stored before the scores they are made from are cleared.
    while (const auto group = EndedGroup(now)) {
        const auto records = scores.List(group->id, kGroupSize);
        StoreResults(*group, records);
        for (const ScoreRecord& record : records) {
            objects.Delete(ActiveId(record.ownerId));
            placings.push_back({record.ownerId, group->tier, int(record.rank)});
        }
        scores.Clear(group->id);
        database.Execute("DELETE FROM season_groups WHERE board = ?", group->id);
    }
    return placings;
}

// Reads columns by position, so a query handed in must select board, tier, start and end in that
// order.
std::optional<Competition::Group> Competition::NextGroup(engine::SqliteStatement& rows) {
    if (!rows.Step()) return std::nullopt;
    return Group{rows.Text(0), int(rows.Integer(1)), Time(seconds(rows.Integer(2))), Time(seconds(rows.Integer(3)))};
}

std::optional<Competition::Group> Competition::GroupOf(const std::string& userId) {
    auto rows = database.Query(
        "SELECT board, tier, starts_at, ends_at FROM season_groups JOIN scores USING (board) "
        "WHERE competition = ? AND owner_id = ?",
        rules.name, userId);
    return NextGroup(rows);
}

Competition::Group Competition::GroupWithRoom(int tier, const Standing& season) {
    auto open = database.Query(
        "SELECT board, tier, starts_at, ends_at FROM season_groups WHERE competition = ? AND tier = ? AND ends_at = ? "
        "AND (SELECT count(*) FROM scores WHERE scores.board = season_groups.board) < ? ORDER BY number LIMIT 1",
        rules.name, tier, Seconds(season.end), kGroupSize);
    if (auto group = NextGroup(open)) return *group;

    // The new group has no scores yet, so the second call finds it and goes no deeper.
    database.Execute("INSERT INTO season_groups (competition, tier, starts_at, ends_at) VALUES (?, ?, ?, ?)",
                     rules.name, tier, Seconds(season.start), Seconds(season.end));
    return GroupWithRoom(tier, season);
}

// The end itself counts as over, which agrees with StandingOf: there that second already belongs
// to the next season.
std::optional<Competition::Group> Competition::EndedGroup(Time now) {
    auto rows = database.Query(
        "SELECT board, tier, starts_at, ends_at FROM season_groups WHERE competition = ? AND ends_at <= ? LIMIT 1",
        rules.name, Seconds(now));
    return NextGroup(rows);
}

void Competition::StoreResults(const Group& group, const std::vector<ScoreRecord>& records) {
    json rows = json::array();
    for (const ScoreRecord& record : records) {
        rows.push_back({{"rank", record.rank}, {"score", record.score}, {"metadata", ParseWireJson(record.metadata)}});
        objects.Write(ResultId(record.ownerId),
                      WriteWireJson({{"rank", record.rank}, {"score", record.score}, {"tournamentId", group.id}}));
    }
    // The table of the whole group is stored without an owner, while each result above belongs to
    // its player.
    objects.Write({.collection = rules.name, .key = group.id}, WriteWireJson({{"result", rows}}));
}

}  // namespace quorvex::platform
