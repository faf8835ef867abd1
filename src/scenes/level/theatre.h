#pragma once

#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

/// The seats, the two backdrops, the camera and the clock. It comes first: the seats make the contestants.
void BuildTheatre(LevelScene& scene);

}  // namespace quorvex::scenes
