/*
 * Reaches the StateHandlersSO that the engine's Slot holds and enlists handlers there.
 */
#include "flow/state/state_handler.h"

#include "flow/state/state_handlers_so.h"

namespace quorvex::flow {

StateHandlersSO& IStateHandler::StateHandlerSO() {
    return Slot<StateHandlersSO>();
}

void IStateHandler::EnlistIntoStateHandlers() {
    StateHandlerSO().Enlist(*this);
}

}  // namespace quorvex::flow
