#pragma once

#include "app/game_options.h"
#include "online/gateway/server_access.h"

namespace quorvex::app {

/// The server that the options name, or else the one of the game's settings.
online::ServerAccess ChooseServer(const GameOptions& options);

}  // namespace quorvex::app
