#pragma once

#include "engine/engine.h"
#include "flow/state/game_states.h"
#include "flow/state/state_transition_info.h"
#include "menus/popups/pop_up_respond.h"

// What the menu has to show when it is entered.
namespace quorvex::flow {

/// Decides on the league's start, the daily gift and the rate-us prompt.
void PrepareFlags(GameStates fromState, StateTransitionInfo& info);

/// Gives each flag that is on its turn, one popup at a time, and then shows the level's reward.
Task<> ExecuteFlags(GameStates fromState, TransitionInfoPtr info);

/// For flags that were cut short: the counters and the streak bars catch up with the record at once.
void SettleUnfinishedFlags(StateTransitionInfo& info);

/// Offers a bonus level as soon as no other popup is open. Yes when the player has paid for it, None when the back key
/// closed the offer.
Task<menus::PopUpRespond> AskForBonusLevel();

}  // namespace quorvex::flow
