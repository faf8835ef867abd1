#include "scenes/scene_registry.h"

#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register("Splash", [](Node&) {});
    scenes.Register("MainLevel", BuildMainLevel);
}

std::vector<std::string> StartSceneNames() {
    return {"Splash"};
}

}  // namespace quorvex::scenes
