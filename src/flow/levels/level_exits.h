#pragma once

#include "engine/engine.h"
#include "flow/state/state_transition_info.h"
#include "menus/streak/streak_step.h"

// The ways out of a level.
namespace quorvex::flow {

/// From any level. The menu pays the reward, after its popups. The task needs an owner that outlives the level.
Task<> LeaveForMainMenu(TransitionInfoPtr info);

/// These two lead from a main level straight into another, and pay the reward on the way. The scenes change
/// places within one frame, so the screen is never empty.
void LeaveForBonusLevel(const TransitionInfoPtr& info);
void LeaveForNextMainLevel(const TransitionInfoPtr& info);

/// What giving a level up costs, written at once: a life, unless lives are unlimited, and the streak's fall, which the
/// menu shows later.
menus::StreakStep ChargeForGivingUp();

}  // namespace quorvex::flow
