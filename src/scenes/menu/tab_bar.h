#pragma once

#include "menus/pages/main_menu_pages.h"

namespace quorvex::scenes {

/// Returns the bar, which stands on the bottom edge of `layer`.
Node& BuildTabBar(Node& layer, menus::MainMenuPages& pages);

}  // namespace quorvex::scenes
