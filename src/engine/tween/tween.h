#pragma once

#include <functional>
#include <memory>

#include "engine/async/waits.h"
#include "engine/tween/animation.h"

namespace quorvex::engine {

/// Refers to a playing animation. It plays whether or not this is kept, goes on while its target is inactive, and is
/// killed when its target dies. Once it has ended every call here does nothing. `co_await` waits until it ends,
/// by completing or by being killed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// Starts an animation of `target`; see tweens.h for the ready-made ones.
    Tween(Object& target, float seconds, std::function<Animation::Driver()> begin);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the clock's time scale.
    Tween SetUnscaled() const;
    Tween SetTimeScale(float scale) const;
    Tween SetPaused(bool paused) const;
    /// Not called for a tween that is killed, nor once `owner` has died.
    Tween OnComplete(Object& owner, std::function<void()> call) const;
    Tween OnUpdate(Object& owner, std::function<void()> call) const;

    bool IsActive() const;
    float TimeScale() const;
    /// Seconds played, without the delay.
    float Elapsed() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween is killed instead.
    void Complete() const;

    auto operator co_await() const {
        return WaitUntil([*this] { return !IsActive(); });
    }

private:
    friend class Sequence;
    friend void KillTweens(const Object& target, bool complete);

    template <typename Edit>
    Tween With(Edit edit) const;

    std::weak_ptr<Animation> animation;
};

/// Tweens on one time line, to be filled in the frame in which it is made. A tween that joins a sequence belongs to it:
/// it starts from the value that it finds when its turn comes, and only the sequence can be killed or sped up.
class Sequence : public Tween {
public:
    explicit Sequence(Object& owner) : Tween(owner, 0, nullptr) {}

    Sequence& Append(const Tween& tween);
    /// Starts together with what was appended last.
    Sequence& Join(const Tween& tween) { return Insert(lastStart, tween); }
    Sequence& Insert(float start, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);

private:
    float lastStart = 0;
};

/// Kills, or completes, the tweens of the target and the sequences that it owns.
void KillTweens(const Object& target, bool complete = false);
bool IsTweening(const Object& target);

}  // namespace quorvex::engine
