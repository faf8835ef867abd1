#pragma once

#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

/// The main level's board with its logic, and the score above it.
void BuildBoardAndScore(LevelScene& scene);

}  // namespace quorvex::scenes
