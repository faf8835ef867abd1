/*
 * Counts open tickets under a mutex; a ticket is a shared_ptr whose deleter does the counting
 * down.
 */
#include "engine/async/external_work.h"

namespace quorvex::engine {

ExternalWork::Ticket ExternalWork::Begin() {
    const std::scoped_lock lock(state->mutex);
    ++state->pending;
    // The deleter frees nothing. Its own copy of `state` keeps the mutex and counter alive for a
    // ticket that outlasts the ExternalWork.
    return {state.get(), [counted = state](void*) {
                const std::scoped_lock finishing(counted->mutex);
                --counted->pending;
                counted->finished.notify_all();
            }};
}

void ExternalWork::WaitUntilIdle() const {
    std::unique_lock lock(state->mutex);
    state->finished.wait(lock, [this] { return state->pending == 0; });
}

}  // namespace quorvex::engine
