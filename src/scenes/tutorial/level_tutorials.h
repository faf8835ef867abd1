#pragma once

#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

/// The first level's guide and the boosters' explanations. The controls that they point at are built already.
void BuildLevelTutorials(LevelScene& scene);

}  // namespace quorvex::scenes
