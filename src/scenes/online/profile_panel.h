#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// In characters, wherever the player types a name.
inline constexpr int kLongestName = 16;

void BuildProfilePanel(Node& root);

}  // namespace quorvex::scenes
