#pragma once

#include <functional>
#include <utility>

#include "core/runtime/main_thread_queue.h"
#include "core/runtime/singleton_behaviour.h"

namespace quorvex::core {

/// Runs, once a frame, the work that other threads have handed to the main thread. Another thread cannot find the
/// application by itself, so it is given the way back in advance: a callback made by OnMainThread, or the Queue.
class ThreadDispatcher final : public SingletonBehaviour<ThreadDispatcher> {
public:
    ThreadDispatcher() : SingletonBehaviour(kLongLivedManager) {}

    /// Makes the dispatcher, unless there is one.
    static void Init();

    /// Ask on the main thread; the answer may go to any.
    static MainThreadQueue Queue() { return Slot<MainThreadQueue>(); }
    /// From the main thread. Elsewhere, use a Queue.
    static void AddAction(std::function<void()> action) { Queue().AddAction(std::move(action)); }

    /// Wraps `call` for a service that answers on any thread: the arguments are copied, and it runs on the main
    /// thread if `owner` is still alive by then.
    template <typename Call>
    static auto OnMainThread(const Object& owner, Call call) {
        return [queue = Queue(), guarded = WhileAlive(owner, std::move(call))](auto... args) {
            queue.AddAction(std::bind_front(guarded, std::move(args)...));
        };
    }

private:
    void OnUpdate() override { Slot<MainThreadQueue>().Drain(); }
};

}  // namespace quorvex::core
