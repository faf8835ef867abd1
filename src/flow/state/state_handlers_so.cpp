/*
 * Adds entries to the list of handlers and retires them, leaving the erasing to ForEach.
 */
#include "flow/state/state_handlers_so.h"

#include <algorithm>

namespace quorvex::flow {

void StateHandlersSO::Enlist(IStateHandler& handler) {
    // The cast throws std::bad_cast for a handler that is not an Object.
    stateHandlers.push_back({&handler, dynamic_cast<Object&>(handler)});
}

void StateHandlersSO::LeaveList(const IStateHandler& handler) {
    const auto first = std::ranges::find_if(
        stateHandlers, [&](const Entry& entry) { return entry.life && entry.handler == &handler; });
    // Only the handle is cleared: erasing here would shift the entries under a ForEach that is
    // still walking them.
    if (first != stateHandlers.end()) first->life = nullptr;
}

}  // namespace quorvex::flow
