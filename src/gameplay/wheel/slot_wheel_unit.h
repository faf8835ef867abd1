#pragma once

#include <string>

namespace quorvex::gameplay {

enum class SlotWheelUnitType {
    _500_Dollars,
    _750_Dollars,
    _1000_Dollars,
    _1250_Dollars,
    _1500_Dollars,
    _1750_Dollars,
    _3000_Dollars,
    _4500_Dollars,
    _7500_Dollars,
    _50000_Dollars,
    SKIP_TURN,
    BANKRUPT,
    /// Where a slot can be forced: none is.
    NONE,
};

/// One slot of a wheel.
struct SlotWheelUnit {
    int wheelIdx = -1;
    SlotWheelUnitType type = SlotWheelUnitType::NONE;
    std::string unitName;
    /// Its weight in the pick.
    float possibility = 0;
    /// Paid for each opened cell.
    int m_money = 0;

    bool IsMoney() const { return type < SlotWheelUnitType::SKIP_TURN; }
};

}  // namespace quorvex::gameplay
