#pragma once

#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

/// The player's controls and the titles. The cards that show a move are in the scene's parts already.
void BuildLevelControls(LevelScene& scene);

}  // namespace quorvex::scenes
