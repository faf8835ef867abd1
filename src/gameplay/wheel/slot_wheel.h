#pragma once

#include <vector>

#include "engine/engine.h"
#include "gameplay/wheel/slot_table.h"

namespace quorvex::gameplay {

/// A drum seen from the front, with a slice for each slot. It rolls downwards past two pins, which it kicks.
class SlotWheel final : public Component {
public:
    /// Both nodes are built as they look when the slice faces the player.
    struct Slice {
        Handle<Node> band, label;
    };

    struct Setup {
        SlotTable table;
        /// One for each slot, in the table's order.
        std::vector<Slice> slices;
        float radius = 0;
        Handle<Node> pinArmLeft, pinArmRight;
    };

    explicit SlotWheel(Setup parts) : drum(std::move(parts)) {}

    const SlotTable& Table() const { return drum.table; }
    const SlotWheelUnit& SlotUnderPins() const;

    /// Turns from wherever it stands until that slot lies between the pins.
    Tween TurnTheWheel(const SlotWheelUnit& slot, float seconds);

private:
    void OnCreate() override { LayOut(); }

    float SliceAngle() const { return 360.f / static_cast<float>(drum.slices.size()); }
    float GetTheTotalSlotAngle(const SlotWheelUnit& slot) const;
    void RollTo(float degrees, float progress);
    void LayOut() const;
    void KickPins(float progress);

    Setup drum;
    /// In degrees. At 0 the first slot is between the pins.
    float angle = 0;
    Tween turn, kick;
};

}  // namespace quorvex::gameplay
