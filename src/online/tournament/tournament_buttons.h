#pragma once

#include "online/scoreboard/scoreboard_button.h"
#include "online/tournament/tournament_manager.h"

namespace quorvex::online {

/// Opens the tournament screen of its scene.
class TournamentButton final : public ScoreboardButton {
public:
    TournamentButton() : ScoreboardButton(TournamentManager::ShowTournament) {}
};

/// Collects the result that its popup shows.
class TournamentResultPopupButton final : public ClickingButton {
    void Act() override { TournamentManager::Instance()->CollectPrize(); }
};

}  // namespace quorvex::online
