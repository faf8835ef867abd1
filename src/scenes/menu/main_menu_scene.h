#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The menu, and the HUD and popups that stay in use over the levels.
void BuildMainMenu(Node& root);

}  // namespace quorvex::scenes
