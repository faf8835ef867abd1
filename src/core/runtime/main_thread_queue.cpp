/*
 * The mutex is held only while one action is added or removed, so actions run unlocked and may
 * queue more, which the same Drain then runs.
 */
#include "core/runtime/main_thread_queue.h"

#include <utility>

namespace quorvex::core {

void MainThreadQueue::AddAction(std::function<void()> action) const {
    // TakeNext reports an empty queue with an empty function, so a queued one would end Drain
    // early.
    if (!action) return;
    const std::scoped_lock lock(state->mutex);
    state->actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() const {
    while (const auto action = TakeNext()) action();
}

std::function<void()> MainThreadQueue::TakeNext() const {
    const std::scoped_lock lock(state->mutex);
    if (state->actions.empty()) return nullptr;
    auto next = std::move(state->actions.front());
    state->actions.pop_front();
    return next;
}

}  // namespace quorvex::core
