#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/engine.h"
#include "flow/state/state_handler.h"

namespace quorvex::flow {

/// The state handlers, in the order in which they enlisted. One that is destroyed drops out by itself.
class StateHandlersSO {
public:
    /// The handler must be an Object too. One that enlists twice is told everything twice.
    void Enlist(IStateHandler& handler);
    /// Undoes its first enlisting, if any.
    void LeaveList(const IStateHandler& handler);

    /// Unlike an event this also reaches a handler that enlists on the way, so one that a change of state creates
    /// hears of that change. A handler may leave, fail or change the state again without costing another its turn.
    void ForEach(std::invocable<IStateHandler&> auto tell) {
        ++walks;
        for (std::size_t i = 0; i < stateHandlers.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (stateHandlers[i].life) Guarded("a state handler", [&] { tell(*stateHandlers[i].handler); });
        }
        if (--walks == 0) std::erase_if(stateHandlers, [](const Entry& entry) { return !entry.life; });
    }

private:
    struct Entry {
        IStateHandler* handler;
        Handle<Object> life;
    };

    std::vector<Entry> stateHandlers;
    int walks = 0;
};

}  // namespace quorvex::flow
