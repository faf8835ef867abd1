#pragma once

#include "app/game_options.h"

namespace quorvex::app {

/// Puts the desktop's stand-in behind each of the platform's interfaces. A phone port replaces this function.
void ProvidePlatformServices(const GameOptions& options);

}  // namespace quorvex::app
