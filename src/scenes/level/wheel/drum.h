#pragma once

#include "engine/engine.h"
#include "gameplay/wheel/slot_wheel.h"

namespace quorvex::scenes {

// Each is laid out around the middle of its drum.

/// The drum between its rails and pins, with nothing to stand on, and coins in place of its labels: small, it is
/// seen rather than read.
gameplay::SlotWheel& BuildPictureDrum(Node& parent);
gameplay::SlotWheel& BuildMainWheel(Node& parent);
gameplay::SlotWheel& BuildLuckyWheel(Node& parent);

}  // namespace quorvex::scenes
