#pragma once

#include <string>

#include "online/league/league_panel_top_label.h"
#include "scenes/kit/piece.h"

namespace quorvex::scenes {

enum class TierName { Hidden, Shown };

/// It keeps its proportions at whatever size it is given. The name hangs below it.
kit::Piece<online::LeaguePanelTopLabel> BuildTierBadge(Node& parent, std::string name,
                                                       TierName tierName = TierName::Hidden);

}  // namespace quorvex::scenes
