/*
 * Builds the engine's waits on polling: a Deadline fixes absolute marks when constructed, and
 * Over() compares them with the application's clock.
 */
#include "engine/async/waits.h"

#include <cmath>

#include "engine/application.h"

namespace quorvex::engine {
namespace {

// Sixty frames of 1/60 s must count as a second, whatever their sum rounds to.
constexpr double kSlack = 1e-4;

}  // namespace

Deadline::Deadline(std::int64_t frames, double gameSeconds, double realSeconds)
    : frame(App().clock.Frame() + frames),
      gameTime(App().clock.GameTime() + gameSeconds - kSlack),
      realTime(App().clock.RealTime() + realSeconds - kSlack) {}

bool Deadline::Over() {
    const Clock& clock = App().clock;
    return clock.Frame() >= frame && clock.GameTime() >= gameTime && clock.RealTime() >= realTime;
}

Deadline NextFixedStep() {
    // At game time 0.05 the remainder of a 0.02 step is 0.01, which leaves 0.01 to wait.
    return {1, Clock::kFixedStep - std::fmod(App().clock.GameTime() + kSlack, Clock::kFixedStep) + kSlack, 0};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    co_await WaitUntil([&] {
        bool done = true;
        // Not &&, which would stop at the first unfinished task and leave the later ones
        // unstepped.
        for (Task<>& task : tasks) done &= task.Step();
        return done;
    });
    for (Task<>& task : tasks) task.Result();
}

}  // namespace quorvex::engine
