#pragma once

#include <string>

#include "online/scoreboard/scoreboard_item.h"
#include "online/scoreboard/scoreboard_list_controller.h"
#include "scenes/kit/text.h"

namespace quorvex::scenes {

struct ScoreboardParts {
    /// Inactive, and still without its TabBase.
    Node& tab;
    Node &header, &body;
};

/// What a tournament and a leaderboard share: a screen with a small stage at its top, and a button that closes it.
/// `emptyPodium` as for BuildStandingsGround.
ScoreboardParts BuildScoreboardTab(Node& layer, std::string name, float headerHeight, bool emptyPodium = true);

/// Hidden, in the middle of its parent.
Node& BuildScoreboardNotice(Node& parent, std::string name, const kit::Words& words);

/// A list that fills the body. Its rows have that name and that behaviour.
online::ScoreboardListController::Setup BuildScoreboardList(Node& body, std::string itemName,
                                                            online::ScoreboardItem::Setup item,
                                                            const kit::Words& error);

}  // namespace quorvex::scenes
