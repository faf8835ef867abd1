#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace quorvex::core {

/// Work waiting for the main thread, first in, first out. Copies share one queue and may be used on any thread, even
/// after the application has quit: what is added then never runs.
class MainThreadQueue {
public:
    void AddAction(std::function<void()> action) const;
    /// Runs until the queue is empty. An action that throws leaves those behind it queued.
    void Drain() const;

private:
    struct State {
        std::mutex mutex;
        std::deque<std::function<void()>> actions;
    };

    std::function<void()> TakeNext() const;

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace quorvex::core
