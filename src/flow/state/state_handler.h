#pragma once

#include "flow/state/game_states.h"
#include "flow/state/state_transition_info.h"

namespace quorvex::flow {

class StateHandlersSO;

/// For a component, or any other Object, that follows the game's state. It derives from this too, calls
/// EnlistIntoStateHandlers when it is created, and overrides what it needs. It is told whether it is active or not,
/// in the order of enlisting, until it is destroyed.
class IStateHandler {
public:
    virtual ~IStateHandler() = default;

    static StateHandlersSO& StateHandlerSO();
    void EnlistIntoStateHandlers();

    /// The state has just become `toState`.
    virtual void OnGameStateEnter(GameStates fromState, GameStates toState, const TransitionInfoPtr& info) {}
    /// The state is still `fromState`.
    virtual void OnGameStateExit(GameStates fromState, GameStates toState, const TransitionInfoPtr& info) {}
    /// Every frame.
    virtual void OnGameStateUpdate(GameStates currentState) {}
};

}  // namespace quorvex::flow
