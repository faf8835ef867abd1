#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/tween/ease.h"

namespace quorvex::engine {

enum class LoopType { Restart, Yoyo };

/// What a Tween refers to: a stretch of time, perhaps delayed and repeated, that drives a value or other animations.
struct Animation {
    /// Called with the eased progress.
    using Driver = std::function<void(float)>;

    struct Child {
        float start;
        std::shared_ptr<Animation> animation;
    };

    Handle<Object> target;
    float duration = 0;
    /// Runs when the delay is over, so that a tween starts from the value that its target has by then.
    std::function<Driver()> begin;
    std::vector<Child> children;

    Ease ease = Ease::OutQuad;
    float delay = 0, timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false, paused = false, nested = false, killed = false;
    Event<> updated, completed;

    bool Alive() const { return !killed && target; }
    /// With the delay and every loop; infinite for an endless one.
    double Length() const;
    double Position() const { return position; }
    void Seek(double time);
    bool Finished() const { return finished; }

private:
    void Show(int loopIndex, float time);
    void ShowChildren(float time);
    void Rewind();

    Driver driver;
    double position = 0;
    float shownTime = 0;
    int loop = 0;
    bool finished = false;
};

/// Advances every animation that is not inside a sequence.
class Animator {
public:
    void Add(std::shared_ptr<Animation> animation) { animations.push_back(std::move(animation)); }
    void Update(float gameSeconds, float realSeconds);
    /// Those that animate the target and have not ended.
    std::vector<std::shared_ptr<Animation>> Of(const Object& target) const;
    void Clear() { animations.clear(); }
    std::size_t Count() const;

private:
    std::vector<std::shared_ptr<Animation>> animations;
};

}  // namespace quorvex::engine
