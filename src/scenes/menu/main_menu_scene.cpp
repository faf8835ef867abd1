#include "scenes/menu/main_menu_scene.h"

#include "menus/avatar/avatar_system_manager.h"
#include "scenes/hud/hud_layer.h"
#include "scenes/managers.h"
#include "scenes/menu/menu_pages.h"
#include "scenes/menu/settings.h"
#include "scenes/online/online_managers.h"
#include "scenes/online/profile_panel.h"
#include "scenes/online/waiting_screen.h"
#include "scenes/popups/popup_layer.h"

namespace quorvex::scenes {

// Each part is one call, and takes its place in the drawing order from kit::order.
void BuildMainMenu(Node& root) {
    BuildManagers();
    root.AddChild("MainCamera").Add<Camera>({.tag = "MainCamera"});

    BuildMenuPages(root);
    root.AddChild("AvatarSystemManager").Add<menus::AvatarSystemManager>();
    BuildHud(root);
    BuildSettings(root);
    BuildOnlineManagers(root);
    BuildProfilePanel(root);
    BuildWaitingScreen(root);
    BuildPopups(root);
}

}  // namespace quorvex::scenes
