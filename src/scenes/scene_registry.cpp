#include "scenes/scene_registry.h"

namespace quorvex::scenes {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register("Splash", [](Node&) {});
}

std::vector<std::string> StartSceneNames() {
    return {"Splash"};
}

}  // namespace quorvex::scenes
