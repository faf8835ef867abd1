#pragma once

#include "engine/engine.h"
#include "gameplay/wheel/slot_wheel_unit.h"

namespace quorvex::scenes {

/// A slot's strip on the drum.
Node& SlotBand(Node& parent, const gameplay::SlotWheelUnit& slot, float width);
/// A coin and the amount, or the name of a bad slot, in one line that fits the drum.
Node& SlotLabel(Node& parent, const gameplay::SlotWheelUnit& slot);

/// These fill `card` with a slot: as a wide plaque, and as an upright move card.
void PaintSlotPlaque(Node& card, const gameplay::SlotWheelUnit& slot);
void PaintSlotCard(Node& card, const gameplay::SlotWheelUnit& slot);

}  // namespace quorvex::scenes
