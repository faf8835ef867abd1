#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace quorvex::engine {

/// Counts work on other threads whose result the game waits for, such as an HTTP request. A virtual clock would race
/// past such work, so its driver lets it finish between frames. A real window never waits.
class ExternalWork {
public:
    using Ticket = std::shared_ptr<void>;

    /// The work lasts until the last copy of the ticket is dropped, on any thread. Deliver the result first.
    Ticket Begin();
    void WaitUntilIdle() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable finished;
        int pending = 0;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace quorvex::engine
