#pragma once

#include "engine/engine.h"
#include "flow/state/state_transition_info.h"

// The ways out of a level. They unload its scene, so their owner must be one that outlives it.
namespace quorvex::flow {

/// From any level. The menu pays the reward, after its popups.
Task<> LeaveForMainMenu(TransitionInfoPtr info);

/// These two lead from a main level straight into another, and pay the reward on the way.
Task<> LeaveForBonusLevel(TransitionInfoPtr info);
Task<> LeaveForNextMainLevel(TransitionInfoPtr info);

}  // namespace quorvex::flow
