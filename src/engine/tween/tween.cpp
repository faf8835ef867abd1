/*
 * Creates animations and edits them through weak handles. Construction registers the animation
 * with the application's animator, which keeps it alive; once it is gone, the setters do nothing
 * and the getters answer defaults. A sequence is a tween without a driver whose duration grows as
 * children join. Because it starts at length zero, it would complete at the first update if it
 * were still empty then.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <stdexcept>

#include "engine/application.h"

namespace quorvex::engine {

Tween::Tween(Object& target, float seconds, std::function<Animation::Driver()> begin) {
    auto started = std::make_shared<Animation>();
    started->target = target;
    // A negative time counts as zero, which completes at the first update after the delay.
    started->duration = std::max(seconds, 0.f);
    started->begin = std::move(begin);
    animation = started;
    App().animator.Add(std::move(started));
}

template <typename Edit>
Tween Tween::With(Edit edit) const {
    if (const auto live = animation.lock()) edit(*live);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Animation& live) { live.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Animation& live) { live.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Animation& live) {
        live.loops = count;
        live.loopType = type;
    });
}

Tween Tween::SetUnscaled() const {
    return With([](Animation& live) { live.unscaled = true; });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](Animation& live) { live.timeScale = scale; });
}

Tween Tween::SetPaused(bool paused) const {
    return With([&](Animation& live) { live.paused = paused; });
}

Tween Tween::OnComplete(Object& owner, std::function<void()> call) const {
    return With([&](Animation& live) { live.completed.Subscribe(owner, std::move(call)); });
}

Tween Tween::OnUpdate(Object& owner, std::function<void()> call) const {
    return With([&](Animation& live) { live.updated.Subscribe(owner, std::move(call)); });
}

bool Tween::IsActive() const {
    const auto live = animation.lock();
    // A paused tween is still active, so waiting on it lasts until it is resumed and ends, or is
    // killed.
    return live && live->Alive() && !live->Finished();
}

float Tween::TimeScale() const {
    const auto live = animation.lock();
    return live ? live->timeScale : 1;
}

float Tween::Elapsed() const {
    const auto live = animation.lock();
    // The position includes the delay, so it is taken off and held at 0 until the delay is over.
    return live ? std::max(static_cast<float>(live->Position()) - live->delay, 0.f) : 0;
}

void Tween::Kill() const {
    With([](Animation& live) { live.killed = true; });
}

void Tween::Complete() const {
    With([](Animation& live) {
        // The seek shows the final value and raises updated and completed, even on a paused tween.
        // An endless one has no end to seek to.
        if (std::isfinite(live.Length())) live.Seek(live.Length());
        live.killed = true;
    });
}

Sequence& Sequence::Append(const Tween& tween) {
    // After Append of 1 s and Append of 2 s, lastStart is 1, so a joined tween of 3 s runs from 1
    // to 4 and stretches the sequence from 3 to 4.
    if (const auto sequence = animation.lock()) lastStart = sequence->duration;
    return Join(tween);
}

Sequence& Sequence::Insert(float start, const Tween& tween) {
    const auto sequence = animation.lock();
    const auto child = tween.animation.lock();
    if (!sequence || !child) return *this;
    // Thrown before the child is marked as nested, so it keeps playing on its own.
    if (!std::isfinite(child->Length())) throw std::logic_error("An endless tween cannot be part of a sequence");
    child->nested = true;
    // The child's length is read once, here, so its delay and loops must be set before it joins.
    sequence->duration = std::max(sequence->duration, start + static_cast<float>(child->Length()));
    sequence->children.push_back({start, child});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after an interval starts with the interval, not after it.
    if (const auto sequence = animation.lock())
        lastStart = std::exchange(sequence->duration, sequence->duration + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    const auto sequence = animation.lock();
    if (!sequence || !sequence->target) return *this;
    // The callback is the completion of a zero-length child, so it runs again in each restarted
    // loop.
    return Append(Tween(*sequence->target, 0, nullptr).OnComplete(*sequence->target, std::move(call)));
}

void KillTweens(const Object& target, bool complete) {
    // The list is a copy, so completion callbacks may start new tweens during this loop; those are
    // not touched.
    for (const auto& found : App().animator.Of(target)) {
        Tween tween;
        tween.animation = found;
        complete ? tween.Complete() : tween.Kill();
    }
}

bool IsTweening(const Object& target) {
    return !App().animator.Of(target).empty();
}

}  // namespace quorvex::engine
