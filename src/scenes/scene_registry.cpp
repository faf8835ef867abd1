/*
 * Connects four scene names with the functions that build them, and sets the colour of the side
 * bars. Code that loads a scene by name must use the same spelling.
 */
#include "scenes/scene_registry.h"

#include "scenes/bonus/bonus_scene.h"
#include "scenes/kit/theme.h"
#include "scenes/level/level_scene.h"
#include "scenes/menu/main_menu_scene.h"
#include "scenes/splash_scene.h"

namespace quorvex::scenes {

void RegisterScenes(SceneManager& scenes) {
    App().screen.sideBars = kit::kNight;
    scenes.Register("Splash", BuildSplash);
    scenes.Register("MainMenu", BuildMainMenu);
    scenes.Register("MainLevel", BuildMainLevel);
    scenes.Register("BonusLevel", BuildBonusLevel);
}

}  // namespace quorvex::scenes
