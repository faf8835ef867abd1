#pragma once

#include "app/game_options.h"

namespace CLI {
class App;
}

namespace quorvex::app {

/// Adds the options that the game and its driver share. What `options` holds now are their defaults.
void AddGameOptions(CLI::App& commandLine, GameOptions& options);

}  // namespace quorvex::app
