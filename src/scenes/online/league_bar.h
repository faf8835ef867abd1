#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The league bar, for the home page to place. It shows nothing while the league is locked.
Node& BuildLeagueBar(Node& page);

}  // namespace quorvex::scenes
