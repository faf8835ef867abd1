#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The questions before leaving the game and before leaving a level.
void BuildQuitDialogs(Node& popups);

}  // namespace quorvex::scenes
