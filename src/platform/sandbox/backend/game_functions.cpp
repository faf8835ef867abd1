#include "platform/sandbox/backend/game_functions.h"

#include <initializer_list>

#include "platform/backend/wire_object.h"
#include "platform/sandbox/backend/api_error.h"

namespace quorvex::platform {
namespace {

using nlohmann::json;
using Names = std::initializer_list<const char*>;

constexpr int kLowestTier = 1;
constexpr int kHighestTier = 13;
constexpr int kLastPromotedRank = 10;
constexpr int kFirstDemotedRank = 40;
constexpr size_t kMaxProfileText = 256;
constexpr size_t kMaxSnapshotBytes = 16 * 1024;

/// The best of a group rise, and only the highest tier has a way down.
int TierAfterSeason(int tier, int rank) {
    if (tier < kHighestTier) return rank <= kLastPromotedRank ? tier + 1 : tier;
    return rank >= kFirstDemotedRank ? tier - 1 : tier;
}

/// What a score shows of its player. The members that say whose it is are filled from the caller's account.
struct Face {
    Names texts, numbers;
    const char* userName = nullptr;
    const char* displayName = nullptr;
};

/// Other players read a profile, so it is rebuilt from the members that they expect, each of its proper type. Whose it
/// is comes from the caller's account, whatever the payload claims: a game knows its own row by that user name. A
/// player picks a display name freely, so until the account has one the payload's stands.
std::string Profile(const WireObject& sent, const Face& face, const Account& caller) {
    json profile = json::object();
    for (const char* name : face.texts) profile[name] = sent.Text(name, kMaxProfileText);
    for (const char* name : face.numbers) profile[name] = sent.Int(name);
    if (face.userName) profile[face.userName] = caller.username;
    if (face.displayName && !caller.displayName.empty()) profile[face.displayName] = caller.displayName;
    return WriteWireJson(profile);
}

ScoreEntry LeagueEntry(const WireObject& payload, const Account& caller) {
    const Face face{.texts = {"avatarURL", "nickname"},
                    .numbers = {"streak_point", "trophy_count"},
                    .userName = "userName",
                    .displayName = "nickname"};
    return {payload.Int64("leagueScore"), Profile(payload.Object("metadata"), face, caller)};
}

ScoreEntry TournamentEntry(const WireObject& payload, const Account& caller) {
    const Face face{.texts = {"nickname"}, .numbers = {"avatarID"}, .displayName = "nickname"};
    return {payload.Int64("tournamentScore"), Profile(payload.Object("metadata"), face, caller)};
}

ScoreEntry LeaderboardEntry(const WireObject& payload, const Account& caller) {
    const Face face{.texts = {"displayName"}, .numbers = {"avatarIndex"}, .displayName = "displayName"};
    return {payload.Int64("totalMoney"), Profile(payload.Object("leaderboardRecordMetadata"), face, caller)};
}

/// The game takes a duration above zero to mean that the player has joined.
json SeasonStatus(const Competition::Standing& standing, std::chrono::sys_seconds now, bool exists) {
    const auto& record = standing.record;
    return {{"remainingTimeForNextTournament", (standing.end - now).count()},
            {"remainingTimeForTournamentEnd", (standing.end - now).count()},
            {"exist", exists},
            {"duration", record ? (standing.end - standing.start).count() : 0},
            {"endActive", standing.end.time_since_epoch().count()},
            {"endTime", standing.end.time_since_epoch().count()},
            {"startActive", standing.start.time_since_epoch().count()},
            {"currentTime", now.time_since_epoch().count()},
            {"rank", record ? record->rank : 0},
            {"score", record ? record->score : 0}};
}

json ActiveGroup(Competition& competition, const GameFunctions::Call& call) {
    const auto standing = competition.StandingOf(call.account.id, call.now);
    if (!standing.record) throw ApiError(http_status::kNotFound, "The player is in no group.");
    return {{"tournamentId", standing.groupId}};
}

}  // namespace

GameFunctions::GameFunctions(engine::SqliteDatabase& database, AccountStore& accountStore,
                             const BackendSettings& settings)
    : accounts(accountStore),
      scores(database),
      wallets(database),
      league(database, {.name = "tiered_league",
                        .activeKey = "active_league_info",
                        .resultKey = "played_league_result_info",
                        .schedule = settings.league,
                        .scoreRule = ScoreRule::Latest}),
      tournament(database, {.name = "tournament",
                            .activeKey = "active_tournament_info",
                            .resultKey = "played_tournament_result_info",
                            .schedule = settings.tournament,
                            .scoreRule = ScoreRule::Best}) {}

json GameFunctions::Run(std::string_view function, const Call& call) {
    if (function == "update_user_metada_rpc") return StoreSnapshot(call);

    if (function == "get_league_status_rpc") return LeagueStatus(call);
    if (function == "run_league_join_logic_rpc") return JoinLeague(call);
    if (function == "submit_league_score_rpc") return SubmitLeagueScore(call);
    if (function == "get_active_league_info_rpc") return ActiveGroup(league, call);

    if (function == "get_tournament_status") return TournamentStatus(call);
    if (function == "run_tournament_join_logic") return JoinTournament(call);
    if (function == "post_tournament_score") return SubmitTournamentScore(call);
    if (function == "get_tournament_player_info") return ActiveGroup(tournament, call);

    if (function == "submit_score_rpc") return SubmitLeaderboardScore(call);
    if (function == "get_products") return wallets.Products(call.account.id);
    if (function == "update_wallet") return wallets.Apply(call.account.id, WireObject::Parse(call.payload));
    throw ApiError(http_status::kNotFound, "No such function.");
}

void GameFunctions::SettleSeasons(std::chrono::sys_seconds now) {
    tournament.Settle(now);
    for (const auto& placing : league.Settle(now)) {
        const int tier = TierAfterSeason(placing.tier, placing.rank);
        if (tier != placing.tier) MoveToTier(placing.userId, tier);
    }
}

bool GameFunctions::IsRunningGroup(const std::string& groupId) {
    return league.IsRunningGroup(groupId) || tournament.IsRunningGroup(groupId);
}

json GameFunctions::StoreSnapshot(const Call& call) {
    if (call.payload.size() > kMaxSnapshotBytes) throw ApiError(http_status::kTooLarge, "The snapshot is too large.");
    json snapshot = WireObject::Parse(call.payload).Json();

    // A device that has not heard of the season's end yet still sends its old tier, which would undo a move.
    const json stored = ParseWireJson(call.account.metadata);
    if (league.HasUnclaimedResult(call.account.id) && stored.contains("tier_no")) {
        snapshot["tier_no"] = stored["tier_no"];
    }
    accounts.SetMetadata(call.account.id, WriteWireJson(snapshot));
    return snapshot;
}

void GameFunctions::MoveToTier(const std::string& userId, int tier) {
    json snapshot = ParseWireJson(accounts.Find(userId).value().metadata);
    snapshot["tier_no"] = tier;
    // A snapshot that holds nothing but the tier must count as older than any device's progress.
    snapshot.emplace("dataVersion", 0);
    accounts.SetMetadata(userId, WriteWireJson(snapshot));
}

json GameFunctions::LeagueStatus(const Call& call) {
    return SeasonStatus(league.StandingOf(call.account.id, call.now), call.now, true);
}

json GameFunctions::JoinLeague(const Call& call) {
    const auto payload = WireObject::Parse(call.payload);
    const int tier = payload.Int("tier_no", kLowestTier);
    if (tier < kLowestTier || tier > kHighestTier) throw ApiError(http_status::kBadRequest, "No such tier.");
    league.Join(call.account.id, tier, LeagueEntry(payload, call.account), call.now);
    return LeagueStatus(call);
}

json GameFunctions::SubmitLeagueScore(const Call& call) {
    league.Submit(call.account.id, LeagueEntry(WireObject::Parse(call.payload), call.account), call.now);
    return LeagueStatus(call);
}

json GameFunctions::TournamentStatus(const Call& call) {
    // The game does not read the answer to a join, so it must learn from the status that it is too late.
    const auto standing = tournament.StandingOf(call.account.id, call.now);
    return SeasonStatus(standing, call.now, standing.record || standing.openToJoin);
}

json GameFunctions::JoinTournament(const Call& call) {
    tournament.Join(call.account.id, kLowestTier, TournamentEntry(WireObject::Parse(call.payload), call.account),
                    call.now);
    return TournamentStatus(call);
}

json GameFunctions::SubmitTournamentScore(const Call& call) {
    tournament.Submit(call.account.id, TournamentEntry(WireObject::Parse(call.payload), call.account), call.now);
    return TournamentStatus(call);
}

json GameFunctions::SubmitLeaderboardScore(const Call& call) {
    const ScoreEntry entry = LeaderboardEntry(WireObject::Parse(call.payload), call.account);
    scores.Submit(kLifetimeLeaderboardId, call.account.id, entry, ScoreRule::Best);
    return json::object();
}

}  // namespace quorvex::platform
