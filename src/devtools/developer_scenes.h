#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace quorvex::devtools {

/// Tells the engine how to build the scenes that only the command line opens.
void RegisterDeveloperScenes(SceneManager& scenes);

/// The scenes that a run can start in: the game's own, then the developers'.
std::vector<std::string> StartSceneNames();

}  // namespace quorvex::devtools
