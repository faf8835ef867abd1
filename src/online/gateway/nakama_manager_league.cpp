/*
 * Asks the league server for the player's season, joins the player to a group, submits scores, and
 * reads or deletes the league objects in storage. Submitting a score is the longest path: it looks
 * for an unclaimed result first, then runs the join logic, which itself starts with a status call,
 * and sends the score only if that reports the player as joined. Listing the standings likewise
 * needs the active league info first, because that holds the id of the tournament to list. A call
 * that gives nothing is passed on as an empty optional, false or a default JoinResult.
 */
#include "online/gateway/nakama_manager.h"
#include "online/league/my_nakama_manager.h"
#include "online/league/nakama_extensions.h"

namespace quorvex::online {
namespace {

constexpr std::string_view GetLeagueStatusRpc = "get_league_status_rpc";
constexpr std::string_view RunLeagueJoinLogicRpc = "run_league_join_logic_rpc";
constexpr std::string_view SubmitLeagueScoreRpc = "submit_league_score_rpc";
constexpr std::string_view GetLeaguePlayerInfoRpc = "get_active_league_info_rpc";
constexpr const char* TieredLeagueCollectionKey = "tiered_league";
constexpr const char* PlayedLeagueResultStorageKey = "played_league_result_info";
constexpr const char* ActiveLeagueInfoStorageKey = "active_league_info";

/// Another account that is signed in for a while gets nothing of the player's but the tier.
std::string OwnPayload(const NakamaManager& gateway) {
    // Read in both cases, since the reduced record still takes its tier_no from here; its other
    // members keep their defaults.
    const auto own = NakamaLeagueData::GetThisPlayerNakamaLeagueData();
    return (gateway.IsSyncSuspended() ? NakamaLeagueData{.tier_no = own.tier_no} : own).ToJson();
}

// Logs the text before parsing it, so a reply that ReadRecord throws over can still be found in
// the log.
SeasonStatus ReadJoinReply(std::string_view reply) {
    LogInfo("NakamaManager ===> EXECUTED RunLeagueJoinLogic Joined to league. Task payload ==> {}", Excerpt(reply));
    return ReadRecord<SeasonStatus>(reply);
}

}  // namespace

Task<std::optional<SeasonStatus>> NakamaManager::GetCurrentLeagueSeasonStatus() {
    if (!co_await MyNakamaManager::CheckConnection()) co_return std::nullopt;
    LogInfo("NakamaManager ===> EXECUTING  - GetCurrentLeagueSeasonStatus...");
    const auto status = co_await CallRpc(GetLeagueStatusRpc, OwnPayload(*this), ReadRecord<SeasonStatus>);
    if (status) {
        LogInfo("{0} ==> EXECUTED {1}: _leagueStatus: {2} \njson: {3}", "NakamaManager", "GetCurrentLeagueSeasonStatus",
                TrueOrFalse(status->exist), status->ToString());
    }
    co_return status;
}

// Safe to repeat within a season: the join RPC is sent only while the status shows a season that
// exists but has no positive duration for this player.
Task<NakamaManager::JoinResult> NakamaManager::RunLeagueJoinLogic() {
    if (!co_await MyNakamaManager::CheckConnection()) co_return JoinResult{};
    LogInfo(" NakamaManager ===> EXECUTING - RunLeagueJoinLogic...");
    const auto status = co_await GetCurrentLeagueSeasonStatus();
    // A status call that failed and a season that does not exist end the same way, with joined
    // false and no status.
    if (!status || !status->exist) {
        LogInfo("NakamaManager ===> EXECUTED RunLeagueJoinLogic --> player is not included in league yet");
        co_return JoinResult{};
    }
    // A positive duration counts as already joined, so the status just fetched is handed back and
    // no second RPC is made.
    if (status->duration > 0) co_return JoinResult{true, status};

    const auto reply = co_await CallRpc(RunLeagueJoinLogicRpc, OwnPayload(*this), ReadJoinReply);
    // A reply alone does not prove a place in the group; its rank must lie between 1 and
    // kLeagueGroupSize. Rank 0, for example, gives joined = false, yet the reply is still returned
    // beside it.
    co_return JoinResult{reply && reply->rank >= 1 && reply->rank <= kLeagueGroupSize, reply};
}

Task<bool> NakamaManager::SubmitLeagueScore(NakamaLeagueData data) {
    if (!co_await MyNakamaManager::CheckConnection()) co_return false;
    // Taken before the longer waits below, so that it names the account the score was made for
    // even if another one signs in meanwhile.
    const std::string scorer = UserId();
    // A result still in storage blocks new scores until DeletePlayedLeagueResult has removed it.
    if (co_await GetPlayedLeagueResult()) {
        LogWarning("SubmitLeagueScore ==> First you need to claim previous league.");
        co_return false;
    }
    LogInfo("NakamaManager  ===> EXECUTING - SubmitLeagueScore...");
    if (!(co_await RunLeagueJoinLogic()).joined) {
        LogInfo(" NakamaManager ===> EXECUTED - SubmitLeagueScore... --- isJoined = false");
        co_return false;
    }
    // Several awaits lie between reading the id and this point. Without the check, a change of
    // account in that time would post one player's score under another.
    if (!IsCurrentUser(scorer)) co_return false;
    const auto reply = co_await CallRpc(SubmitLeagueScoreRpc, data.ToJson());
    if (!reply) co_return false;
    LogInfo(" NakamaManager ===> EXECUTED - SubmitLeagueScore with isJoined = true and \n {}", Excerpt(*reply));
    LogInfo("Task payload ==> {}", Excerpt(*reply));
    co_return true;
}

Task<std::optional<PlayerLeagueInfo>> NakamaManager::GetActiveJoinedLeagueInfo() {
    if (!co_await MyNakamaManager::CheckConnection()) co_return std::nullopt;
    LogInfo("NakamaManager  ===> EXECUTING - GetActiveJoinedLeagueInfo...");
    const auto info = co_await CallRpc(GetLeaguePlayerInfoRpc, "", ReadRecord<PlayerLeagueInfo>);
    if (info) {
        LogInfo("{0} ===> EXECUTED  - {1}...with info: {2}", "NakamaManager", "GetActiveJoinedLeagueInfo",
                info->tournamentId);
    }
    co_return info;
}

Task<std::optional<platform::RowsRead<CustomLeagueRecord>>> NakamaManager::ListLeagueRecordsAsync(int limit) {
    if (!co_await MyNakamaManager::CheckConnection()) co_return std::nullopt;
    LogInfo("NakamaManager ===> EXECUTING - ListLeagueRecordsAsync...");
    // When the info call gives nothing, a default record stands in, so that case and a record with
    // no tournament id both reach the exit below.
    const std::string group = (co_await GetActiveJoinedLeagueInfo()).value_or(PlayerLeagueInfo{}).tournamentId;
    if (group.empty()) {
        LogError("There are no standings to list: the player is in no group");
        co_return std::nullopt;
    }
    const auto records = co_await Receive(client.ListTournamentRecords(session, group, limit));
    if (!records) co_return std::nullopt;
    // Counts what the server sent, not what will be shown: 18 readable rows and 2 unreadable ones
    // are logged as 20.
    LogInfo("{0} ===> EXECUTED - {1} in tournament {2}; {3} records found.", "NakamaManager", "ListLeagueRecordsAsync",
            group, records->rows.size() + records->unreadable.size());
    co_return NakamaExtensions::CastToCustomLeagueRecords(*records, *this);
}

Task<std::optional<PreviousLeagueResult>> NakamaManager::GetPlayedLeagueResult() {
    if (!co_await MyNakamaManager::CheckConnection()) co_return std::nullopt;
    LogInfo("NakamaManager ===> EXECUTING - GetPlayedLeagueResult...");
    const auto result =
        co_await ReadStored<PreviousLeagueResult>({TieredLeagueCollectionKey, PlayedLeagueResultStorageKey, UserId()});
    if (!result) {
        LogInfo("NakamaManager ==> RESULT of GetPlayedLeagueResult: did not get any <{}>",
                PlayedLeagueResultStorageKey);
    }
    co_return result;
}

Task<std::optional<LeagueResultList>> NakamaManager::GetLeagueResultList(std::string tournamentId) {
    if (!co_await MyNakamaManager::CheckConnection()) co_return std::nullopt;
    LogInfo("NakamaManager  ===> EXECUTING - GetLeagueResultList...{}", tournamentId);
    // The key names no user, unlike that of the played result, because the list is looked up by
    // tournament.
    const auto list = co_await ReadStored<LeagueResultList>({TieredLeagueCollectionKey, tournamentId});
    LogInfo("{0}  ===> EXECUTED - {1} with {2} objects", "NakamaManager", "GetLeagueResultList", list ? 1 : 0);
    co_return list;
}

// No coroutine itself: it logs at once and returns the task of DeleteLeagueObject, which owns its
// copy of the key.
Task<bool> NakamaManager::DeletePlayedLeagueResult() {
    LogInfo("NakamaManager ===> EXECUTING - DeletePlayedLeagueResult...");
    return DeleteLeagueObject(PlayedLeagueResultStorageKey);
}

Task<bool> NakamaManager::DeletePlayerActiveLeagueInfo() {
    LogInfo("NakamaManager ===> EXECUTING - DeletePlayerActiveLeagueInfo...");
    return DeleteLeagueObject(ActiveLeagueInfoStorageKey);
}

Task<bool> NakamaManager::DeleteLeagueObject(std::string key) {
    const bool deleted = co_await DeleteStored({TieredLeagueCollectionKey, key, UserId()});
    if (deleted) LogInfo("NakamaManager ===> League {} for user {} deleted", key, UserId());
    co_return deleted;
}

}  // namespace quorvex::online
