#pragma once

#include <string>

#include "core/runtime/singleton_behaviour.h"
#include "online/leaderboard/leaderboard_tab.h"

namespace quorvex::online {

/// The leaderboard screen: the best three on a podium, over the players around the player's own rank.
class LeaderboardManager final : public core::SingletonBehaviour<LeaderboardManager> {
public:
    struct Setup {
        Handle<LeaderboardTab> leaderboardTab;
    };

    explicit LeaderboardManager(Setup setup) : leaderboardTab(std::move(setup.leaderboardTab)) {}

    static void ShowGlobalLifetimeLeaderboard();
    Task<> LoadAndShowLeaderboard(std::string leaderboardId) const;

private:
    void OnInstanceCreate() override { leaderboardTab->CloseImmediately(); }
    Task<> Load(std::string leaderboardId) const;

    Handle<LeaderboardTab> leaderboardTab;
};

}  // namespace quorvex::online
