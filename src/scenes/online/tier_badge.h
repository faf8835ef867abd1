#pragma once

#include <string>

#include "online/league/league_panel_top_label.h"
#include "scenes/kit/piece.h"

namespace quorvex::scenes {

/// It keeps its proportions at whatever size it is given.
kit::Piece<online::LeaguePanelTopLabel> BuildTierBadge(Node& parent, std::string name);

}  // namespace quorvex::scenes
