/*
 * Advances animations by seeking each one to an absolute time, which counts the delay and all
 * loops. Seek finds the loop and the time within it, and Show passes eased progress to the driver
 * and the plain time to the children, which are sought in turn. The Animator steps only top-level
 * animations; nested ones move when their parent does.
 */
#include "engine/tween/animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

namespace quorvex::engine {
namespace {

// Thirty frames of 1/60 s must finish half a second, whatever their sum rounds to.
constexpr double kSlack = 1e-4;

bool IsPlaying(const std::shared_ptr<Animation>& animation) {
    return animation->Alive() && !animation->nested && !animation->Finished();
}

}  // namespace

// A loop count of 0 plays once. Delay 0.5, duration 2 and 3 loops make 6.5.
double Animation::Length() const {
    return loops < 0 && duration > 0 ? std::numeric_limits<double>::infinity()
                                     : delay + double{duration} * std::max(loops, 1);
}

void Animation::Seek(double time) {
    position = std::min(time, Length());
    const bool atEnd = time >= Length() - kSlack;
    if (!Alive() || (atEnd && finished) || (time < delay && !atEnd)) return;
    if (begin) driver = std::exchange(begin, nullptr)();

    const double played = position - delay;
    // With duration 2, a played time of 5 is loop 2, one second in. A zero duration is never
    // divided by: past the delay it is already at its end.
    const int loopNow = atEnd ? std::max(loops, 1) - 1 : static_cast<int>(played / duration);
    // Finishes the outgoing loop first, so that children near its end still reach their last value
    // and complete.
    if (loopNow > loop && !children.empty()) {
        Show(loop, duration);
        if (loopType == LoopType::Restart) Rewind();
    }
    loop = loopNow;
    Show(loop, atEnd ? duration : static_cast<float>(played - double{duration} * loop));
    if (Alive()) updated.Raise();
    // A handler of updated may have killed or completed this animation, and completed must not be
    // raised twice.
    if (!Alive() || (atEnd && finished)) return;
    finished = atEnd;
    if (atEnd) completed.Raise();
}

void Animation::Show(int loopIndex, float time) {
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    if (backwards) time = duration - time;
    if (driver) driver(Evaluate(ease, duration > 0 ? time / duration : 1));
    ShowChildren(time);
}

void Animation::ShowChildren(float time) {
    if (time >= shownTime) {
        for (std::size_t i = 0; i < children.size() && Alive(); ++i) {
            if (time + kSlack >= children[i].start) children[i].animation->Seek(time - children[i].start);
        }
    } else {
        // Going backwards, the earliest child writes last, and children that have not advanced are
        // left alone.
        for (std::size_t i = children.size(); i-- > 0 && Alive();) {
            Animation& child = *children[i].animation;
            if (child.position > 0) child.Seek(std::max(time - children[i].start, 0.f));
        }
    }
    shownTime = time;
}

// Begun children keep their driver, and with it the start value they first captured, so each
// restart begins from the same place.
void Animation::Rewind() {
    shownTime = 0;
    // Last first, so that where two tweens drive one value the earlier one's start is what a new loop shows.
    for (const Child& child : children | std::views::reverse) {
        Animation& later = *child.animation;
        if (later.driver && later.Alive()) later.driver(Evaluate(later.ease, 0));
        later.position = later.loop = 0;
        later.finished = false;
        later.Rewind();
    }
}

void Animator::Update(float gameSeconds, float realSeconds) {
    // The count is fixed beforehand: tweens added by callbacks wait for the next update.
    for (std::size_t i = 0, count = animations.size(); i < count; ++i) {
        Animation& animation = *animations[i];
        if (!IsPlaying(animations[i]) || animation.paused) continue;
        try {
            animation.Seek(animation.Position() +
                           (animation.unscaled ? realSeconds : gameSeconds) * animation.timeScale);
        } catch (...) {
            ReportFault("a tween");
            animation.killed = true;
        }
    }
    // Also drops tweens that have joined a sequence, which now owns them.
    std::erase_if(animations, std::not_fn(IsPlaying));
}

std::vector<std::shared_ptr<Animation>> Animator::Of(const Object& target) const {
    std::vector<std::shared_ptr<Animation>> found;
    for (const auto& animation : animations) {
        if (animation->target == &target && IsPlaying(animation)) found.push_back(animation);
    }
    return found;
}

std::size_t Animator::Count() const {
    return std::ranges::count_if(animations, IsPlaying);
}

}  // namespace quorvex::engine
