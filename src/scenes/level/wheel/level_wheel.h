#pragma once

#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

/// The wheels, the card of a spin's result, the move cards and tap to skip.
void BuildWheelAndCards(LevelScene& scene);

}  // namespace quorvex::scenes
