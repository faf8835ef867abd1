#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The three steps that explain the leagues.
void BuildLeagueTutorialPopup(Node& popups);

}  // namespace quorvex::scenes
