#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace quorvex::gameplay {

/// The one speed of a turn's animations and waits, which tap-to-skip raises and every new move resets.
class TweenAccelerateManager {
public:
    /// A wait on the clock that runs at this speed.
    class [[nodiscard]] AcceleratedWait final : public Wait {
    public:
        explicit AcceleratedWait(float seconds) : remaining(seconds), frame(App().clock.Frame()) {}
        bool Over() override;

    private:
        float remaining;
        std::int64_t frame;
    };

    TweenAccelerateManager() = delete;

    /// The tween follows the speed until it ends: `co_await RegisterTween(tween::Move(...))`.
    static Tween RegisterTween(Tween tween);
    static AcceleratedWait WaitForSecondsAccelerated(float seconds) { return AcceleratedWait(seconds); }

    /// Unless forced, it only starts from normal speed. Tweens take `transition` seconds to get there.
    static void AccelerateTweens(float factor, float transition, bool force);
    static void ResetTimescale();

    static float CurrentTimeScale();
    static bool IsAccelerated() { return CurrentTimeScale() != 1; }
    static Event<float>& OnTweenAccelerationChanged();
};

}  // namespace quorvex::gameplay
