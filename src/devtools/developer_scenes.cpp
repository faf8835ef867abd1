/*
 * Keeps the developers' scenes in one table, from which both the registration with the engine and
 * the list of start names are made, so a new entry reaches both.
 */
#include "devtools/developer_scenes.h"

#include "devtools/designer/designer_scene.h"
#include "devtools/online_scenes.h"
#include "devtools/preference_test/preference_test_scene.h"
#include "devtools/purchase_sample/purchase_sample_scene.h"
#include "devtools/test_scripts/test_scripts_scene.h"

namespace quorvex::devtools {
namespace {

struct DeveloperScene {
    std::string name;
    SceneManager::Builder build;
};

std::vector<DeveloperScene> DeveloperScenes() {
    return {
        // One line to a scene: its name on the command line, and its builder.
        {"LevelDesigner", BuildLevelDesigner},      {"PreferenceTest", BuildPreferenceTest},
        {"PurchaseSample", BuildPurchaseSample},    {"TestScripts", BuildTestScripts},
        {"Tournament", BuildTournamentScene},       {"Leaderboard", BuildLeaderboardScene},
        {"ProfileEditor", BuildProfileEditorScene},
    };
}

}  // namespace

void RegisterDeveloperScenes(SceneManager& scenes) {
    // The table is a temporary that lives until the loop ends, so the bound names and builders are
    // valid for each Register call.
    for (const auto& [name, build] : DeveloperScenes()) scenes.Register(name, build);
}

std::vector<std::string> StartSceneNames() {
    // These two are not in the table, so RegisterDeveloperScenes does not register them.
    std::vector<std::string> names{"Splash", "MainMenu"};
    for (const DeveloperScene& scene : DeveloperScenes()) names.push_back(scene.name);
    return names;
}

}  // namespace quorvex::devtools
