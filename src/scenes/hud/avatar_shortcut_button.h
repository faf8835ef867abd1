#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The player's avatar on a button, for the home page to place.
Node& BuildAvatarShortcut(Node& page);

}  // namespace quorvex::scenes
