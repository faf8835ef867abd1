/*
 * Finds the decision of the level in play by asking the main level's controller first and then the
 * bonus level's, passing over one that has not started.
 */
#include "gameplay/level/level_decision.h"

#include "gameplay/bonus/bonus_level_controller.h"
#include "gameplay/level/main_level_controller.h"

namespace quorvex::gameplay {

const LevelDecision* LevelDecision::OfLevelInPlay() {
    if (const auto* main = MainLevelController::Find(); main && main->HasStarted()) return &main->Decision();
    if (const auto* bonus = BonusLevelController::Find(); bonus && bonus->HasStarted()) return &bonus->Decision();
    return nullptr;
}

}  // namespace quorvex::gameplay
