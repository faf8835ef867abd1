#pragma once

#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

/// It waits above the top of the screen until the level ends.
void BuildLevelStreakBar(LevelScene& scene);

}  // namespace quorvex::scenes
