#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The tournament's tab, popups and manager. It needs the profile editor and the waiting screen in its scene.
void BuildTournamentScreen(Node& root);

}  // namespace quorvex::scenes
