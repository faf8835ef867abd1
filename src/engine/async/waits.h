#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/async/task.h"

namespace quorvex::engine {

/// `co_await WaitUntil(condition)` does not wait at all when the condition already holds.
template <std::predicate Condition>
class [[nodiscard]] WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition until) : condition(std::move(until)) {}
    bool Over() override { return condition(); }

private:
    Condition condition;
};

template <std::predicate Condition>
auto WaitWhile(Condition condition) {
    return WaitUntil([condition = std::move(condition)]() mutable { return !condition(); });
}

/// Ends on the first frame by which both clocks and the frame count have reached their marks.
class [[nodiscard]] Deadline final : public Wait {
public:
    Deadline(std::int64_t frames, double gameSeconds, double realSeconds);
    bool Over() override;

private:
    std::int64_t frame;
    double gameTime, realTime;
};

inline Deadline WaitForFrames(int count) {
    return {count, 0, 0};
}
inline Deadline NextFrame() {
    return WaitForFrames(1);
}
/// Game time. Like the other timed waits it lasts at least one frame.
inline Deadline WaitForSeconds(float seconds) {
    return {1, seconds, 0};
}
inline Deadline WaitForRealSeconds(float seconds) {
    return {1, 0, seconds};
}
/// Real time.
inline Deadline Delay(std::chrono::duration<double> time) {
    return {1, 0, time.count()};
}
/// The next multiple of Clock::kFixedStep in game time.
Deadline NextFixedStep();

/// Runs the tasks side by side until all have finished, then throws the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace quorvex::engine
