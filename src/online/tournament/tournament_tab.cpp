/*
 * Passes the manager's calls to the list and the two result popups, and remembers which popup is
 * open so that it can be closed without knowing the result.
 */
#include "online/tournament/tournament_tab.h"

namespace quorvex::online {

void TournamentTab::Initialize() {
    CloseImmediately();
    parts.tournamentResultWinPopup->CloseImmediately();
    parts.tournamentResultLosePopup->CloseImmediately();
}

void TournamentTab::Open() {
    FadingTabBase::Open();
    parts.tournamentListController->Initialize();
}

void TournamentTab::ShowTournamentList(ScoreboardRecords rows, int seconds) const {
    parts.tournamentListController->Open(std::move(rows), seconds);
}

void TournamentTab::OpenResultPopup(const PlayedTournamentResult& result) {
    // The prize table decides the popup: rank 10 opens the winning one, rank 11 the losing one.
    if (const auto prize = TournamentExtensions::CalculatePrize(result.rank)) {
        parts.tournamentResultWinPopup->Open(result.rank, *prize);
        activeResultPopup = *parts.tournamentResultWinPopup;
    } else {
        parts.tournamentResultLosePopup->Open(result.rank);
        activeResultPopup = *parts.tournamentResultLosePopup;
    }
}

void TournamentTab::CloseResultPopup() {
    // Clearing the handle first makes a second call do nothing.
    if (const auto popup = std::exchange(activeResultPopup, nullptr)) popup->Close();
}

}  // namespace quorvex::online
