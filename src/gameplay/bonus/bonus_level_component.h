#pragma once

#include "flow/content/level_attributes.h"
#include "gameplay/bonus/bonus_level_controller.h"

namespace quorvex::gameplay {

/// The base of a component in the bonus level's scene, which saves each from keeping what all of them share.
class BonusLevelComponent : public Component {
protected:
    static BonusLevelController& Controller() { return *BonusLevelController::Instance(); }
    /// Subscribe in OnCreate.
    static BonusLevelEvents& Events() { return BonusLevelController::BonusLevelEvents(); }
    /// These two are filled from BonusLevelInitEvent on.
    static BonusLevelLocalData& Level() { return *Controller().Level(); }
    static const flow::BonusLevelAttributes& Attributes() { return Controller().Attributes(); }
};

}  // namespace quorvex::gameplay
