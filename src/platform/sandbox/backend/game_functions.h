#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/sandbox/backend/account_store.h"
#include "platform/sandbox/backend/competition.h"
#include "platform/sandbox/backend/wallet_store.h"

namespace quorvex::platform {

/// The game's remote functions: the progress snapshot, the league, the tournament, the leaderboard and the wallet.
class GameFunctions {
public:
    /// One player's call of one function.
    struct Call {
        const Account& account;
        std::string_view payload;
        std::chrono::sys_seconds now;
    };

    GameFunctions(engine::SqliteDatabase& database, AccountStore& accountStore, const BackendSettings& settings);

    nlohmann::json Run(std::string_view function, const Call& call);

    /// Ends the seasons whose time is up, and moves the league's players between tiers.
    void SettleSeasons(std::chrono::sys_seconds now);
    bool IsRunningGroup(const std::string& groupId);

private:
    nlohmann::json StoreSnapshot(const Call& call);
    void MoveToTier(const std::string& userId, int tier);

    nlohmann::json LeagueStatus(const Call& call);
    nlohmann::json JoinLeague(const Call& call);
    nlohmann::json SubmitLeagueScore(const Call& call);

    nlohmann::json TournamentStatus(const Call& call);
    nlohmann::json JoinTournament(const Call& call);
    nlohmann::json SubmitTournamentScore(const Call& call);

    nlohmann::json SubmitLeaderboardScore(const Call& call);

    AccountStore& accounts;
    ScoreTable scores;
    WalletStore wallets;
    Competition league;
    Competition tournament;
};

}  // namespace quorvex::platform
