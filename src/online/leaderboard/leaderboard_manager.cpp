/*
 * Opens the leaderboard tab, then fills the podium and the list around the player in two requests,
 * one after the other, with a spinner over the whole load.
 */
#include "online/leaderboard/leaderboard_manager.h"

#include "online/gateway/nakama_manager.h"
#include "online/waiting/with_spinner.h"

namespace quorvex::online {
namespace {

constexpr int kPodiumLimit = 3, kAroundLimit = 100;

}  // namespace

void LeaderboardManager::ShowGlobalLifetimeLeaderboard() {
    const auto manager = Instance();
    manager->StartTask(manager->LoadAndShowLeaderboard(std::string(platform::kLifetimeLeaderboardId)));
}

Task<> LeaderboardManager::LoadAndShowLeaderboard(std::string leaderboardId) const {
    return WithSpinner(Load(std::move(leaderboardId)));
}

Task<> LeaderboardManager::Load(std::string leaderboardId) const {
    const auto gateway = NakamaManager::Instance();
    leaderboardTab->Open();
    // The id is passed on without a move because the second request needs it too. A failed request
    // yields no rows, and the loading goes on.
    const ScoreboardRecords best = co_await gateway->GetLeaderboardPodiumRecords(leaderboardId, kPodiumLimit);
    leaderboardTab->ShowLeaderboardPodium(best);
    ScoreboardRecords around = co_await gateway->GetLeaderboardAroundUserRecords(leaderboardId, kAroundLimit);
    leaderboardTab->ShowLeaderboardList(std::move(around));
}

}  // namespace quorvex::online
