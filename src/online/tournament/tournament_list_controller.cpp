/*
 * Keeps a countdown beside the scoreboard's rows; initializing hides what the last showing left,
 * so it comes before Open or Wait.
 */
#include "online/tournament/tournament_list_controller.h"

namespace quorvex::online {

void TournamentListController::Initialize() {
    ScoreboardListController::Initialize();
    waitText->SetActive(false);
    tournamentTimer->Close();
}

void TournamentListController::Open(ScoreboardRecords rows, int seconds) {
    // With no rows the timer is left alone, whatever the seconds.
    if (!rows.empty()) tournamentTimer->StartTimer(seconds);
    ScoreboardListController::Open(std::move(rows));
}

void TournamentListController::Wait(int seconds) const {
    tournamentTimer->StartTimer(seconds);
    waitText->SetActive(true);
}

}  // namespace quorvex::online
