#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace quorvex::engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The one source of time: game time, real time and the calendar.
class Clock {
public:
    static constexpr float kLongestFrame = 1.f / 3;
    static constexpr float kFixedStep = 0.02f;

    /// With a start date the calendar is virtual and moves with the frames; without one it is the device's.
    explicit Clock(std::optional<UtcTime> virtualStart) : start(virtualStart) {}

    void BeginFrame(double realSeconds);
    /// Counts time in the background: the calendar moves now, and the next frame's real length includes it.
    void Skip(double realSeconds) { skipped += realSeconds; }
    /// What a player does in the device's settings.
    void ShiftCalendar(std::chrono::milliseconds by) { shift += by; }

    std::int64_t Frame() const { return frame; }
    /// This frame in game time: at most kLongestFrame, times `timeScale`.
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }

    UtcTime UtcNow() const;
    /// Local time less UTC. A virtual calendar lives in UTC.
    std::chrono::seconds UtcOffset() const;
    /// The device's wall clock.
    std::chrono::local_seconds LocalNow() const {
        return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(UtcNow().time_since_epoch())) +
               UtcOffset();
    }

    float timeScale = 1;

private:
    std::optional<UtcTime> start;
    std::chrono::milliseconds shift{0};
    std::int64_t frame = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    double gameTime = 0, realTime = 0, skipped = 0;
};

}  // namespace quorvex::engine
