#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace quorvex::scenes {

/// Tells the engine how to build each of the game's scenes.
void RegisterScenes(SceneManager& scenes);

/// The scenes that a run can start in.
std::vector<std::string> StartSceneNames();

}  // namespace quorvex::scenes
