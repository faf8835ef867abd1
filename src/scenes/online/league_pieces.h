#pragma once

#include "online/league/screens/league_clock.h"
#include "online/league/screens/league_panel_player_row.h"
#include "online/league/screens/league_prize_window.h"
#include "scenes/kit/piece.h"

namespace quorvex::scenes {

/// A stopwatch and the time on a dark ground. It starts closed.
kit::Piece<online::LeagueClock> BuildLeagueClock(Node& parent, std::string name, std::string_view ground, Vec2 size,
                                                 float textSize);
/// A row of the table. It spans its parent.
kit::Piece<online::LeaguePanelPlayerRow> BuildLeagueRow(Node& parent);
/// The player's own row alone in a window: it shows the rank, the avatar with the trophies, the name and the score.
kit::Piece<online::LeaguePanelPlayerRow> BuildLoneLeagueRow(Node& parent);
/// On a light ground. It starts hidden.
kit::Piece<online::LeaguePrizeWindow> BuildLeaguePrizeWindow(Node& parent, std::string name, std::string_view ground,
                                                             bool tapToClose = false);

}  // namespace quorvex::scenes
