#include "scenes/scene_registry.h"

namespace quorvex::scenes {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register("Splash", [](Node&) {});
}

}  // namespace quorvex::scenes
