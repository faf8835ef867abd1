#pragma once

#include "scenes/kit/piece.h"

namespace quorvex::scenes::kit {

// Scenery that covers its parent at any size of the stage. The horizon keeps its distance from the middle of the
// screen, so whatever stands on the floor is anchored at the centre.

inline constexpr float kHomeHorizon = -250, kLevelHorizon = -340, kWheelHorizon = -680;

/// Crossed beams between wide curtains.
Node& HomeStage(Node& parent);
/// Narrow curtains, under a valance that hangs below the cut-out and the banner.
Node& LevelStage(Node& parent);
/// The same in teal, with treasure heaped in the wings.
Node& BonusStage(Node& parent);
/// Only a backdrop and a floor.
Node& WheelStage(Node& parent);

}  // namespace quorvex::scenes::kit
