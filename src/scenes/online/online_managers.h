#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The gateway, the league's coordinator and its timer. They start with the menu, not the splash, so that the league's
/// screens are there to hear the first refresh.
void BuildOnlineManagers(Node& root);

}  // namespace quorvex::scenes
