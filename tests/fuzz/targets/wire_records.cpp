// The input is the JSON inside a reply: a record of the league or a scoreboard, or the snapshot of a player's progress.

#include "fuzz/fuzz.h"
#include "online/gateway/remote_call.h"
#include "online/gateway/user_account_metadata.h"
#include "online/leaderboard/leaderboard_records.h"
#include "online/tournament/tournament_records.h"

namespace quorvex::fuzz {
namespace {

using namespace online;
using platform::WireError;
using platform::WireObject;

// A record refused with WireError comes back as an empty optional, which counts as a fair answer
// to bad input.
template <typename Record>
std::optional<Record> Read(std::string_view input) {
    return Accepted<WireError>([&] { return ReadRecord<Record>(input); });
}

void CheckSnapshot(std::string_view input) {
    // The version 7 is a marker: if it leaked from the second argument into the snapshot, the
    // version check below would see it.
    const auto snapshot = Accepted<WireError>([&] { return UserAccountMetadata::FromJson(input, {.dataVersion = 7}); });
    if (!snapshot) return;
    // The second reading gets empty defaults, so a field that ToJson left out could not be filled
    // in from the first reading.
    Require(UserAccountMetadata::FromJson(snapshot->ToJson(), {}) == *snapshot, "a snapshot survives being sent");
    Require(snapshot->dataVersion == (input.empty() ? 0 : WireObject::Parse(input).Int("dataVersion")),
            "a snapshot is only as new as it says");
    // The product is made in 64 bits because it could overflow an int before being checked. The
    // gems may thus reach 1,073,741,823 but not one more.
    Require(std::in_range<int>(std::int64_t{snapshot->gem} * 2), "the game can go on counting");
}

void CheckLeagueResults(std::string_view input) {
    // value_or returns by value and result is a member of that temporary, so the loop keeps the
    // whole list alive. An accessor that returned a reference would not, before C++23.
    for (const LeagueResult& row : Read<LeagueResultList>(input).value_or(LeagueResultList()).result) {
        const std::string sent = NakamaLeagueData{.metadata = row.metadata}.ToJson();
        const auto face = NakamaLeagueData::LeagueMetadata::Read(WireObject::Parse(sent).Object("metadata"));
        // The two JSON texts are compared, so a field that is lost or altered on the way through
        // Read shows up as a difference.
        Require(NakamaLeagueData{.metadata = face}.ToJson() == sent, "a player's face survives being sent");
    }
}

}  // namespace

void Check(std::string_view input) {
    CheckSnapshot(input);
    CheckLeagueResults(input);
    // The results are dropped on purpose: what is tested is that reading ends in a record or in a
    // WireError.
    Read<SeasonStatus>(input);
    Read<PreviousLeagueResult>(input);
    Read<PlayerLeagueInfo>(input);
    Read<TournamentResultList>(input);
    Read<NakamaLeaderboardData::Metadata>(input);
}

}  // namespace quorvex::fuzz
