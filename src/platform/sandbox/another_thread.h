#pragma once

#include <functional>
#include <thread>

namespace quorvex::platform {

/// Answers as a real service does, from a thread that knows nothing of the game. Waiting for that thread keeps the
/// answers in order, so the same run can be played again.
inline void CallFromAnotherThread(const std::function<void()>& call) {
    std::thread(call).join();
}

}  // namespace quorvex::platform
