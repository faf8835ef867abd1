#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// Tells the engine how to build each of the game's scenes.
void RegisterScenes(SceneManager& scenes);

}  // namespace quorvex::scenes
