/*
 * Turns the league's wire objects into typed records, and records into payloads or log text. Each
 * Read picks its members by their wire names, and the larger records build on the smaller: a
 * result list reads its rows, and each row reads its player's metadata. Texts that other players
 * wrote are shortened on the way in.
 */
#include "online/league/league_records.h"

#include "core/localization/letter_case.h"
#include "online/gateway/remote_call.h"

namespace quorvex::online {
namespace {

using platform::WireObject;

constexpr std::size_t kMostResults = 1000;
/// Far more than any row can show.
constexpr std::size_t kMostCharactersKept = 256;

/// What another player wrote is cut, not refused: a refusal would cost that player's row.
std::string PlayersText(const WireObject& object, std::string_view name) {
    // The limit on length is lifted for the read and applied afterwards. The cut counts code
    // points rather than bytes, so it cannot split a multi-byte character: a name of 300
    // characters keeps its first 256.
    return core::ToUtf8(core::ToCodePoints(object.Text(name, WireObject::kAnyLength)).substr(0, kMostCharactersKept));
}

}  // namespace

NakamaLeagueData::LeagueMetadata NakamaLeagueData::LeagueMetadata::Read(const WireObject& object) {
    // The values are matched to the members by position, so this order must follow the declaration
    // in the struct. Swapping two texts would still compile.
    return {PlayersText(object, "avatarURL"), PlayersText(object, "nickname"), object.Int("streak_point"),
            object.Int("trophy_count"), PlayersText(object, "userName")};
}

std::string NakamaLeagueData::ToJson() const {
    const platform::OrderedJson face{{"avatarURL", metadata.avatarURL},
                                     {"nickname", metadata.nickname},
                                     {"streak_point", metadata.streak_point},
                                     {"trophy_count", metadata.trophy_count},
                                     {"userName", metadata.userName}};
    return WritePayload({{"tier_no", tier_no}, {"leagueScore", leagueScore}, {"metadata", face}});
}

// The userName is sent by ToJson but is not part of this log line.
void NakamaLeagueData::DebugLog() const {
    LogInfo(
        "NakamaLeagueData ==> \ntier_no:{0}\nleagueScore:{1}\nmetadata:\navatarURL:{2}\nnickname:{3}\n"
        "streak_point:{4}\ntrophy_count:{5}",
        tier_no, leagueScore, metadata.avatarURL, metadata.nickname, metadata.streak_point, metadata.trophy_count);
}

SeasonStatus SeasonStatus::Read(const WireObject& object) {
    return {
        .remainingTimeForNextTournament = object.Int("remainingTimeForNextTournament"),
        .remainingTimeForTournamentEnd = object.Int("remainingTimeForTournamentEnd"),
        .exist = object.Flag("exist"),
        .duration = object.Int("duration"),
        .endActive = object.Int("endActive"),
        .endTime = object.Int("endTime"),
        .startActive = object.Int("startActive"),
        .currentTime = object.Int("currentTime"),
        .rank = object.Int("rank"),
        .score = object.Int("score"),
    };
}

std::string SeasonStatus::ToString() const {
    return fmt::format(
        "remainingTimeForNextTournament: {}\nremainingTimeForTournamentEnd: {}\nexist: {}\nduration: {}\n"
        "endActive: {}\nendTime: {}\nstartActive: {}\ncurrentTime: {}\nrank: {}\nscore: {}\n",
        remainingTimeForNextTournament, remainingTimeForTournamentEnd, TrueOrFalse(exist), duration, endActive, endTime,
        startActive, currentTime, rank, score);
}

PreviousLeagueResult PreviousLeagueResult::Read(const WireObject& object) {
    // Unlike the players' texts, the id is not shortened, because it is sent back to the server to
    // ask for the group's results.
    return {object.Int("rank"), object.Int("score"), object.Text("tournamentId")};
}

std::string PreviousLeagueResult::ToString() const {
    return fmt::format("PreviousLeagueResult\nrank {}\nscore : {}\ntournamentId : {}", rank, score, tournamentId);
}

LeagueResultList LeagueResultList::Read(const WireObject& object) {
    // Each row goes through LeagueMetadata::Read, so its texts are cut to the same 256 characters.
    // The rows are read under the bound of kMostResults.
    return {ReadRows(object, "result", kMostResults, [](const WireObject& row) -> LeagueResult {
        return {row.Int("rank"), row.Int("score"), NakamaLeagueData::LeagueMetadata::Read(row.Object("metadata"))};
    })};
}

PlayerLeagueInfo PlayerLeagueInfo::Read(const WireObject& object) {
    return {object.Text("tournamentId")};
}

// ThisPlayer is not printed, so the text alone does not tell whose row it is.
std::string CustomLeagueRecord::ToString() const {
    return fmt::format(
        "CustomLeagueRecord\nScore : {}\nRank : {}\nOwnerID : {}\nDisplayName : {}\nAvatarURL : {}\n"
        "StreakPoint : {}\nTrophyCount : {}\nUserName : {}\n",
        Score, Rank, OwnerID, DisplayName, AvatarURL, StreakPoint, TrophyCount, UserName);
}

}  // namespace quorvex::online
