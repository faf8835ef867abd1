#pragma once

#include "engine/engine.h"

namespace quorvex::scenes {

/// The bonus level: the player, the prize and the board on a stage of their own.
void BuildBonusLevel(Node& root);

}  // namespace quorvex::scenes
