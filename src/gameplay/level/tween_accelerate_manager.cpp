/*
 * Keeps one speed for a turn's tweens and waits in a shared Acceleration slot. Registered tweens
 * are ramped to each new speed, while waits read the current speed every frame.
 */
#include "gameplay/level/tween_accelerate_manager.h"

#include <vector>

namespace quorvex::gameplay {
namespace {

constexpr float kQuickTransition = 0.1f;

struct Follower {
    Tween tween, ramp;

    void RampTo(float factor, float seconds) {
        // The old ramp goes first, or two ramps would write to the same tween's scale.
        ramp.Kill();
        if (tween.TimeScale() == factor) return;
        // The lambda holds its own copy of the tween, because the vector may move or erase this
        // Follower while the ramp runs.
        ramp = tween::Value(App().lifetime, tween.TimeScale(), factor, seconds,
                            [followed = tween](float scale) { followed.SetTimeScale(scale); });
    }
};

struct Acceleration {
    std::vector<Follower> CurrentPlayingTweens;
    float currentTimeScale = 1;
    Event<float> changed;
};

std::vector<Follower>& PlayingTweens() {
    auto& followers = Slot<Acceleration>().CurrentPlayingTweens;
    // Ended tweens are dropped on every access, so the list needs no other upkeep.
    std::erase_if(followers, [](const Follower& follower) { return !follower.tween.IsActive(); });
    return followers;
}

}  // namespace

bool TweenAccelerateManager::AcceleratedWait::Over() {
    const Clock& clock = App().clock;
    // Time is taken off once per frame, however often Over is called. At speed 3, a frame of 0.02
    // seconds takes 0.06 off the wait.
    if (std::exchange(frame, clock.Frame()) != clock.Frame()) remaining -= clock.DeltaTime() * CurrentTimeScale();
    return remaining <= 0;
}

Tween TweenAccelerateManager::RegisterTween(Tween tween) {
    auto& followers = PlayingTweens();
    followers.push_back({.tween = tween});
    followers.back().RampTo(CurrentTimeScale(), kQuickTransition);
    return tween;
}

void TweenAccelerateManager::AccelerateTweens(float factor, float transition, bool force) {
    if (IsAccelerated() && !force) return;
    // Stored before the event is raised, so listeners that ask for CurrentTimeScale get the new
    // speed.
    Slot<Acceleration>().currentTimeScale = factor;
    OnTweenAccelerationChanged().Raise(factor);
    for (Follower& follower : PlayingTweens()) follower.RampTo(factor, transition);
}

void TweenAccelerateManager::ResetTimescale() {
    AccelerateTweens(1, kQuickTransition, true);
}

float TweenAccelerateManager::CurrentTimeScale() {
    return Slot<Acceleration>().currentTimeScale;
}

Event<float>& TweenAccelerateManager::OnTweenAccelerationChanged() {
    return Slot<Acceleration>().changed;
}

}  // namespace quorvex::gameplay
