/*
 * Looks up the main level's controller afresh at each call, so a component keeps no reference of
 * its own and can ask only while that controller exists.
 */
#include "gameplay/level/main_level_component.h"

#include "gameplay/level/main_level_controller.h"

namespace quorvex::gameplay {

MainLevelEvents& MainLevelComponent::Events() {
    return MainLevelController::MainLevelEvents();
}

MainLevelBus& MainLevelComponent::Bus() {
    return MainLevelController::Instance()->Bus();
}

MainLevelLocalData& MainLevelComponent::Level() {
    return MainLevelController::Instance()->Level();
}

const flow::MainLevelAttributes& MainLevelComponent::Attributes() {
    return MainLevelController::Instance()->Attributes();
}

}  // namespace quorvex::gameplay
