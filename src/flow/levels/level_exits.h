#pragma once

#include "engine/engine.h"
#include "flow/state/state_transition_info.h"

// The ways out of a level.
namespace quorvex::flow {

/// From any level. The menu pays the reward, after its popups. The task needs an owner that outlives the level.
Task<> LeaveForMainMenu(TransitionInfoPtr info);

/// These two lead from a main level straight into another, and pay the reward on the way. The scenes change
/// places within one frame, so the screen is never empty.
void LeaveForBonusLevel(const TransitionInfoPtr& info);
void LeaveForNextMainLevel(const TransitionInfoPtr& info);

}  // namespace quorvex::flow
