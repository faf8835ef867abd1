#pragma once

#include "online/leaderboard/leaderboard_manager.h"
#include "online/scoreboard/scoreboard_button.h"

namespace quorvex::online {

/// Opens the leaderboard screen of its scene on the lifetime board.
class LeaderboardButton final : public ScoreboardButton {
public:
    LeaderboardButton() : ScoreboardButton(LeaderboardManager::ShowGlobalLifetimeLeaderboard) {}
};

}  // namespace quorvex::online
