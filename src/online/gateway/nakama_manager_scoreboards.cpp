/*
 * Runs the tournament calls and the leaderboard calls of the gateway. A tournament score passes
 * through the join step first, and the tournament standings need the player info for their id,
 * while leaderboards are addressed directly by the id the caller gives. Lists of rows go through
 * one helper that turns a failed call into an empty list, so callers of the lists cannot tell a
 * failure from an empty board.
 */
#include "online/gateway/nakama_manager.h"
#include "online/league/nakama_extensions.h"

namespace quorvex::online {
namespace {

constexpr std::string_view kTournamentStatusRpc = "get_tournament_status";
constexpr std::string_view kJoinTournamentRpc = "run_tournament_join_logic";
constexpr std::string_view kPostTournamentScoreRpc = "post_tournament_score";
constexpr std::string_view kTournamentPlayerInfoRpc = "get_tournament_player_info";
constexpr std::string_view kSubmitScoreRpc = "submit_score_rpc";
constexpr const char* kTournamentCollection = "tournament";
constexpr const char* kPlayedResultKey = "played_tournament_result_info";

std::string TournamentPayload(const NakamaManager& gateway, int score) {
    return NakamaTournamentData{score, {gateway.NakamaAvatarIndex(), gateway.NakamaDisplayName()}}.ToJson();
}

using Listing = NakamaExtensions::Listing;

// Takes the pending call by value and keeps it in its own frame, which lets the leaderboard
// methods return this task without being coroutines.
Task<ScoreboardRecords> ReceiveRows(platform::BackendClient::Reply<Listing> call,
                                    ScoreboardRecords (*cast)(const Listing&)) {
    co_return (co_await Receive(std::move(call), cast)).value_or(ScoreboardRecords{});
}

}  // namespace

Task<std::optional<TournamentStatus>> NakamaManager::GetTournamentStatus() const {
    return CallRpc(kTournamentStatusRpc, "", ReadRecord<TournamentStatus>);
}

// True when the player is in the tournament afterwards. A positive duration means joined already;
// otherwise the join is sent with score 0, and a reply of whatever content counts as success.
Task<bool> NakamaManager::JoinTournamentIfNot() const {
    const auto status = co_await GetTournamentStatus();
    if (!status || !status->exist) co_return false;
    if (status->duration > 0) co_return true;
    co_return (co_await CallRpc(kJoinTournamentRpc, TournamentPayload(*this, 0))).has_value();
}

Task<> NakamaManager::PostTournamentScore(int score) const {
    // The score is dropped without a word to the caller if the join gives false, and the outcome
    // of the post is not reported either.
    if (co_await JoinTournamentIfNot()) co_await CallRpc(kPostTournamentScoreRpc, TournamentPayload(*this, score));
}

Task<std::optional<TournamentPlayerInfo>> NakamaManager::GetTournamentPlayerInfo() const {
    return CallRpc(kTournamentPlayerInfoRpc, "", ReadRecord<TournamentPlayerInfo>);
}

Task<ScoreboardRecords> NakamaManager::GetTournamentRecords(int limit) const {
    const auto info = co_await GetTournamentPlayerInfo();
    if (!info) co_return {};
    co_return co_await ReceiveRows(client.ListTournamentRecords(session, info->tournamentId, limit),
                                   NakamaExtensions::CastToCustomTournamentRecords);
}

Task<std::optional<PlayedTournamentResult>> NakamaManager::GetPlayedTournamentResult() const {
    // Bound to the user's id, while the result list below is found by tournament id alone.
    return ReadStored<PlayedTournamentResult>({kTournamentCollection, kPlayedResultKey, UserId()});
}

Task<std::optional<TournamentResultList>> NakamaManager::GetTournamentResultList(std::string tournamentId) const {
    return ReadStored<TournamentResultList>({kTournamentCollection, std::move(tournamentId)});
}

Task<bool> NakamaManager::DeletePlayedTournamentResult() const {
    return DeleteStored({kTournamentCollection, kPlayedResultKey, UserId()});
}

Task<ScoreboardRecords> NakamaManager::GetLeaderboardPodiumRecords(std::string_view leaderboardId, int limit) const {
    return ReceiveRows(client.ListLeaderboardRecords(session, leaderboardId, limit),
                       NakamaExtensions::CastToCustomLeaderboardRecords);
}

Task<ScoreboardRecords> NakamaManager::GetLeaderboardAroundUserRecords(std::string_view leaderboardId,
                                                                       int limit) const {
    return ReceiveRows(client.ListLeaderboardRecordsAroundOwner(session, leaderboardId, UserId(), limit),
                       NakamaExtensions::CastToCustomLeaderboardRecords);
}

Task<> NakamaManager::PostLeaderboardData(NakamaLeaderboardData data) const {
    co_await CallRpc(kSubmitScoreRpc, data.ToJson());
}

Task<> NakamaManager::PostLeaderboardLifetimeScore(int score) const {
    // The name comes before the avatar index here; TournamentPayload fills its player part the
    // other way round.
    return PostLeaderboardData({score, {NakamaDisplayName(), NakamaAvatarIndex()}});
}

}  // namespace quorvex::online
