#pragma once

#include "online/tournament/tournament_list_controller.h"
#include "online/tournament/tournament_records.h"
#include "online/tournament/tournament_result_popups.h"

namespace quorvex::online {

/// The tournament screen's face: its list, and the popup that tells the player's result.
class TournamentTab final : public core::FadingTabBase {
public:
    struct Setup {
        Handle<TournamentListController> tournamentListController;
        Handle<TournamentResultWinPopup> tournamentResultWinPopup;
        Handle<TournamentResultLosePopup> tournamentResultLosePopup;
    };

    explicit TournamentTab(Setup setup) : parts(std::move(setup)) {}

    /// Closes the tab and its popups at once.
    void Initialize();
    void Open() override;
    /// Negative seconds show no countdown.
    void ShowTournamentList(ScoreboardRecords rows, int seconds = -1) const;
    void WaitTournamentList(int seconds) const { parts.tournamentListController->Wait(seconds); }
    void OpenResultPopup(const PlayedTournamentResult& result);
    void CloseResultPopup();

private:
    Setup parts;
    Handle<core::PopupBase> activeResultPopup;
};

}  // namespace quorvex::online
