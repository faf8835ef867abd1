/*
 * Joins the podium and the list into one tab that opens and is filled through a single object.
 * Open prepares both controllers, and the two Show methods later hand each its own rows.
 */
#pragma once

#include "core/ui/elements/fading_tab_base.h"
#include "online/leaderboard/leaderboard_podium_controller.h"
#include "online/scoreboard/scoreboard_list_controller.h"

namespace quorvex::online {

/// The leaderboard screen's face. Its podium and its list are filled, or fail, each on its own.
class LeaderboardTab final : public core::FadingTabBase {
public:
    struct Setup {
        Handle<LeaderboardPodiumController> leaderboardPodiumController;
        Handle<ScoreboardListController> leaderboardListController;
    };

    explicit LeaderboardTab(Setup setup) : parts(std::move(setup)) {}

    void Open() override {
        FadingTabBase::Open();
        parts.leaderboardPodiumController->Initialize();
        parts.leaderboardListController->Initialize();
    }
    void ShowLeaderboardPodium(const ScoreboardRecords& rows) const { parts.leaderboardPodiumController->Open(rows); }
    // Taken by value and moved on, so a caller that is done with its rows can avoid a copy.
    void ShowLeaderboardList(ScoreboardRecords rows) const { parts.leaderboardListController->Open(std::move(rows)); }

private:
    Setup parts;
};

}  // namespace quorvex::online
