/*
 * Advances game and real time once per frame, and derives the calendar from real time or the
 * device.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <fmt/chrono.h>

namespace quorvex::engine {

using namespace std::chrono;

void Clock::BeginFrame(double realSeconds) {
    const double length = realSeconds + std::exchange(skipped, 0);
    ++frame;
    unscaledDeltaTime = static_cast<float>(length);
    // A frame of 2 seconds at scale 1 moves game time by a third of a second, but real time by all
    // 2.
    deltaTime = std::min(unscaledDeltaTime, kLongestFrame) * timeScale;
    realTime += length;
    gameTime += deltaTime;
}

UtcTime Clock::UtcNow() const {
    if (!start) return floor<milliseconds>(system_clock::now()) + shift;
    // Skipped time counts here until BeginFrame() moves it into the real time, so the calendar
    // does not jump then.
    return *start + round<milliseconds>(duration<double>(realTime + skipped)) + shift;
}

seconds Clock::UtcOffset() const {
    return seconds(start ? 0 : fmt::localtime(system_clock::to_time_t(UtcNow())).tm_gmtoff);
}

}  // namespace quorvex::engine
