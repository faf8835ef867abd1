#pragma once

#include "gameplay/wheel/slot_wheel.h"
#include "scenes/level/level_scene.h"

namespace quorvex::scenes {

void BuildPlayerCards(LevelScene& scene);
/// Gives the small drum on the spinning card.
gameplay::SlotWheel& BuildOpponentCards(LevelScene& scene);

}  // namespace quorvex::scenes
