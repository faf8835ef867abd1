#pragma once

#include "menus/streak/streak_system_controller.h"

namespace quorvex::scenes {

/// The ladder under the HUD, with the button that folds it away. Returns the parts for the streak's controller.
menus::StreakSystemController::Setup BuildStreakPanel(Node& page);

}  // namespace quorvex::scenes
