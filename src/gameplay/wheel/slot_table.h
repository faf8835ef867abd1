#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "gameplay/wheel/slot_wheel_unit.h"

namespace quorvex::gameplay {

/// The slots of one wheel in their order round the drum, and the pick among them.
class SlotTable {
public:
    /// "main" or "lucky", from data/wheels.json.
    static SlotTable Load(const std::string& wheel);
    /// Takes a JSON list of names and weights. Throws for an empty one, an unknown name or a negative weight.
    static SlotTable Parse(std::string_view json);

    std::span<const SlotWheelUnit> SlotWheelUnits() const { return slots; }
    /// Null when the wheel has none.
    const SlotWheelUnit* FirstOfType(SlotWheelUnitType type) const;

    /// Each slot comes up in proportion to its weight.
    const SlotWheelUnit& GetRandom(engine::Random& dice) const { return SlotAt(dice.Range(0.f, TotalWeight())); }
    /// The first slot at which the running sum of the weights reaches `draw`.
    const SlotWheelUnit& SlotAt(float draw) const;
    float TotalWeight() const;

private:
    SlotTable() = default;

    std::vector<SlotWheelUnit> slots;
};

}  // namespace quorvex::gameplay
