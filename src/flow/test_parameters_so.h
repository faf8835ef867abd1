#pragma once

#include <string>

#include "gameplay/opponents/bot_decision.h"
#include "gameplay/wheel/slot_wheel_unit.h"

namespace quorvex::flow {

/// Switches that make the game predictable for a tester. They last for one run and are never saved.
struct TestParametersSO {
    /// While it is off the others are ignored.
    bool TestMode = false;
    /// The request completes at once, without an ad.
    bool noInterstitial = false, noRewarded = false;
    gameplay::SlotWheelUnitType playerTestSpinwheelUnit = gameplay::SlotWheelUnitType::NONE;
    gameplay::SlotWheelUnitType botTestSpinWheelUnit = gameplay::SlotWheelUnitType::NONE;
    gameplay::BotDecision botTestDecision = gameplay::BotDecision::None;
    /// The level that the menu loads in place of the next one.
    std::string testLevelAttributesID;
};

}  // namespace quorvex::flow
