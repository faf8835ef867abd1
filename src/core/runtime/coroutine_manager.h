#pragma once

#include <functional>

#include "core/runtime/singleton_behaviour.h"
#include "core/runtime/time_helper.h"

namespace quorvex::core {

/// Hosts routines for code that has no component of its own, or whose own may be hidden, and offers ready-made timed
/// routines. The host goes with the scene in which it was made, and so do its routines.
///
/// Every action and condition below may be empty. Without a time source a routine counts game time.
class CoroutineManager final : public SingletonBehaviour<CoroutineManager> {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    CoroutineManager() : SingletonBehaviour({.duplicateDestroysNode = true}) {}

    /// Made on demand; null once the application is quitting.
    static Handle<CoroutineManager> Instance();

    static Task<> WaitForSecondsCoroutine(float duration, TimeSource deltaTimeFunction = nullptr,
                                          Condition interruptCondition = {});
    static Task<> WaitForFramesCoroutine(int delayInFrames);

    /// An interruption only cuts the delay short: the action still runs, though never in the frame of the call.
    static Task<> RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition = {},
                                      TimeSource deltaTimeFunction = nullptr);
    static Task<> RunDelayedInFramesCoroutine(Action action, int delayInFrames);

    /// Reports progress from 0 to exactly 1. An interruption skips the 1 but still completes.
    static Task<> LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                Condition interruptCondition, TimeSource deltaTimeFunction, float durationInSeconds,
                                bool useFixedUpdate = false);

    /// These two do not complete when they are interrupted.
    static Task<> RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat, Action completedAction = {},
                                                     Condition interruptCondition = {},
                                                     TimeSource deltaTimeFunction = nullptr);
    static Task<> RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                    float firstTimeDelay = 0, Action completedAction = {},
                                                    Condition interruptCondition = {},
                                                    TimeSource deltaTimeFunction = nullptr);

    /// Completes when it is interrupted.
    static Task<> RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction = {},
                                                   Condition interruptCondition = {});
};

/// Starts routines for an owner that may be missing.
struct CoroutineManagerExtensions {
    /// Without an owner the shared host takes the routine. With no host either, it ends at its first wait.
    static TaskHandle StartCoroutine(Task<> routine, const Handle<Component>& owner = nullptr);
    static void StopCoroutine(const TaskHandle& routine) { routine.Stop(); }
};

/// One delayed action, as a routine of `mono`.
struct WaitAndDoUtil {
    static TaskHandle WaitAndDo(Component& mono, float waitTime, std::function<void()> action);
    static TaskHandle WaitAndDoRealtime(Component& mono, float waitTime, std::function<void()> action);
};

}  // namespace quorvex::core
