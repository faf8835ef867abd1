#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The menu's settings window and the levels' burger menu, both closed, on a layer over the HUD.
void BuildSettings(Node& root);

}  // namespace quorvex::scenes
