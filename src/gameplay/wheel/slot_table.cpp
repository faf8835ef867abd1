/*
 * Reads a wheel's slots from JSON and picks among them by weight. Load cuts one wheel out of the
 * asset and hands it to Parse, which checks every entry through ReadSlot. The pick and the lookup
 * by type then work on that fixed list.
 */
#include "gameplay/wheel/slot_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace quorvex::gameplay {
namespace {

struct Kind {
    std::string_view name;
    SlotWheelUnitType type;
    int money = 0;
};

using enum SlotWheelUnitType;
// Names must match the JSON exactly. The last two rows leave `money` at 0.
constexpr auto kKinds = std::to_array<Kind>({
    {"500 Dollars", _500_Dollars, 500},
    {"750 Dollars", _750_Dollars, 750},
    {"1000 Dollars", _1000_Dollars, 1000},
    {"1250 Dollars", _1250_Dollars, 1250},
    {"1500 Dollars", _1500_Dollars, 1500},
    {"1750 Dollars", _1750_Dollars, 1750},
    {"3000 Dollars", _3000_Dollars, 3000},
    {"4500 Dollars", _4500_Dollars, 4500},
    {"7500 Dollars", _7500_Dollars, 7500},
    {"50000 Dollars", _50000_Dollars, 50000},
    {"SKIP TURN", SKIP_TURN},
    {"BANKRUPT", BANKRUPT},
});

SlotWheelUnit ReadSlot(const nlohmann::json& entry, int index) {
    const auto name = entry.at("name").get<std::string>();
    const auto weight = entry.at("weight").get<float>();
    const auto kind = std::ranges::find(kKinds, name, &Kind::name);
    if (kind == kKinds.end()) throw std::runtime_error("There is no wheel slot called " + name);
    // SlotAt relies on a running sum that never falls.
    if (weight < 0) throw std::runtime_error("The wheel slot " + name + " has a negative weight");
    return {.wheelIdx = index, .type = kind->type, .unitName = name, .possibility = weight, .m_money = kind->money};
}

}  // namespace

SlotTable SlotTable::Load(const std::string& wheel) {
    return Parse(nlohmann::json::parse(engine::ReadAsset("data/wheels.json")).at(wheel).dump());
}

SlotTable SlotTable::Parse(std::string_view json) {
    SlotTable table;
    for (const auto& entry : nlohmann::json::parse(json)) {
        // The size before the push is the new slot's index, so `wheelIdx` equals its position in
        // the list.
        table.slots.push_back(ReadSlot(entry, static_cast<int>(table.slots.size())));
    }
    // SlotAt falls back on the first slot, so there must be one.
    if (table.slots.empty()) throw std::runtime_error("A wheel has no slots");
    return table;
}

const SlotWheelUnit* SlotTable::FirstOfType(SlotWheelUnitType type) const {
    const auto found = std::ranges::find(slots, type, &SlotWheelUnit::type);
    return found == slots.end() ? nullptr : &*found;
}

// With weights 2, 0 and 3 the sums run 2, 2, 5: a draw of 1.5 gives the first slot, and a draw of
// 4 gives the third.
const SlotWheelUnit& SlotTable::SlotAt(float draw) const {
    float sum = 0;
    for (const SlotWheelUnit& slot : slots) {
        sum += slot.possibility;
        if (sum >= draw) return slot;
    }
    return slots.front();
}

float SlotTable::TotalWeight() const {
    float total = 0;
    for (const SlotWheelUnit& slot : slots) total += slot.possibility;
    return total;
}

}  // namespace quorvex::gameplay
