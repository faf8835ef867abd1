#include "devtools/developer_scenes.h"

namespace quorvex::devtools {
namespace {

struct DeveloperScene {
    std::string name;
    SceneManager::Builder build;
};

std::vector<DeveloperScene> DeveloperScenes() {
    return {
        // One line to a scene: its name on the command line, and its builder.
    };
}

}  // namespace

void RegisterDeveloperScenes(SceneManager& scenes) {
    for (const auto& [name, build] : DeveloperScenes()) scenes.Register(name, build);
}

std::vector<std::string> StartSceneNames() {
    std::vector<std::string> names{"Splash", "MainMenu"};
    for (const DeveloperScene& scene : DeveloperScenes()) names.push_back(scene.name);
    return names;
}

}  // namespace quorvex::devtools
