#include "scenes/menu/main_menu_scene.h"

#include "menus/avatar/avatar_system_manager.h"
#include "menus/streak/streak_system_controller.h"
#include "scenes/hud/hud_layer.h"
#include "scenes/kit/kit.h"
#include "scenes/managers.h"
#include "scenes/menu/home_page.h"
#include "scenes/popups/popup_layer.h"

namespace quorvex::scenes {

// Each part is one call, and takes its place in the drawing order from kit::order.
void BuildMainMenu(Node& root) {
    BuildManagers();
    root.AddChild("MainCamera").Add<Camera>({.tag = "MainCamera"});

    Node& menu = kit::Layer(root, "Menu", kit::order::kMenu);
    BuildHomePage(kit::Group(menu, "HomePage"));
    menu.Add<menus::StreakSystemController>({});
    root.AddChild("AvatarSystemManager").Add<menus::AvatarSystemManager>();
    BuildHud(root);
    BuildPopups(root);
}

}  // namespace quorvex::scenes
