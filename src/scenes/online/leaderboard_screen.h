#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The leaderboard's tab and manager. It needs the profile editor and the waiting screen in its scene.
void BuildLeaderboardScreen(Node& root);

}  // namespace quorvex::scenes
