/*
 * Builds waits, delays, repeats and blends as coroutines, and starts them on a component.
 * RunInEveryUpdateForAWhileCoroutine is the core: the wait in seconds is that loop with no
 * actions, the delayed run puts an action after such a wait, and the periodic run uses the loop to
 * count out each period. Empty actions, conditions and time sources are allowed throughout, except
 * for the blend's own action.
 */
#include "core/runtime/coroutine_manager.h"

#include <utility>

namespace quorvex::core {
namespace {

void Run(const CoroutineManager::Action& action) {
    if (action) action();
}

bool Holds(const CoroutineManager::Condition& condition) {
    return condition && condition();
}

float StepSeconds(TimeSource source) {
    return source ? source() : TimeHelper::DeltaTimeFunc();
}

// The action is taken by value, so it lives in the coroutine and outlasts the call that made it.
Task<> RunAfter(Deadline wait, CoroutineManager::Action action) {
    co_await wait;
    Run(action);
}

}  // namespace

// Null while the game quits, so callers have to test it. Otherwise the host is searched for each
// time, and made under the active scene when there is none.
Handle<CoroutineManager> CoroutineManager::Instance() {
    if (App().IsQuitting()) return nullptr;
    if (CoroutineManager* host = Find()) return host;
    return App().scenes.ActiveScene().AddChild("CoroutineManager").Add<CoroutineManager>();
}

Task<> CoroutineManager::WaitForSecondsCoroutine(float duration, TimeSource deltaTimeFunction,
                                                 Condition interruptCondition) {
    return RunInEveryUpdateForAWhileCoroutine(duration, {}, {}, std::move(interruptCondition), deltaTimeFunction);
}

Task<> CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    return RunDelayedInFramesCoroutine({}, delayInFrames);
}

Task<> CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition,
                                             TimeSource deltaTimeFunction) {
    // Taken before the wait. An interrupt that already holds ends the wait without a frame
    // passing, and this deadline still keeps the action out of the starting frame. An interrupt
    // shortens the delay but does not cancel the action.
    Deadline laterFrame = NextFrame();
    co_await WaitForSecondsCoroutine(delayInSeconds, deltaTimeFunction, std::move(interruptCondition));
    co_await laterFrame;
    Run(action);
}

Task<> CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    return RunAfter(WaitForFrames(delayInFrames), std::move(action));
}

Task<> CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                       Condition interruptCondition, TimeSource deltaTimeFunction,
                                       float durationInSeconds, bool useFixedUpdate) {
    if (!lerpAction) {
        LogError("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    // A time source given by the caller is kept even with fixed steps.
    if (useFixedUpdate && !deltaTimeFunction) deltaTimeFunction = TimeHelper::FixedDeltaTimeFunc;

    // A duration of zero or less starts at the end, which also avoids dividing by it: the action
    // gets 1 at once, with no frame in between.
    float progress = durationInSeconds > 0 ? 0 : 1;
    while (progress < 1 && !Holds(interruptCondition)) {
        lerpAction(progress);
        progress += StepSeconds(deltaTimeFunction) / durationInSeconds;
        co_await (useFixedUpdate ? NextFixedStep() : NextFrame());
    }
    // The last step seldom lands on 1, so the end value is given separately. One second in steps
    // of 0.4 gives 0, 0.4, 0.8 and then 1, not 1.2. After an interrupt before the end this call is
    // left out, but the completed action still runs.
    if (progress >= 1) lerpAction(1);
    Run(completedAction);
}

Task<> CoroutineManager::RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                            Action completedAction, Condition interruptCondition,
                                                            TimeSource deltaTimeFunction) {
    float elapsed = 0;
    do {
        // The current frame's step counts before the first wait. A duration of 1 with steps of 0.4
        // runs the action at 0.4, 0.8 and 1.2, and a duration of 0 runs it once. An interrupt
        // leaves without the completed action, unlike in LerpCoroutine.
        elapsed += StepSeconds(deltaTimeFunction);
        if (Holds(interruptCondition)) co_return;
        Run(actionToRepeat);
        co_await NextFrame();
    } while (elapsed < duration);
    Run(completedAction);
}

Task<> CoroutineManager::RunPeriodicallyForAWhileCoroutine(float duration, float period, Action actionToRepeat,
                                                           float firstTimeDelay, Action completedAction,
                                                           Condition interruptCondition, TimeSource deltaTimeFunction) {
    if (firstTimeDelay > 0) co_await WaitForSecondsCoroutine(firstTimeDelay, deltaTimeFunction, interruptCondition);

    float elapsed = 0;
    // Both lambdas refer to locals of this coroutine, which stay alive while it awaits the inner
    // loop. The total is counted there frame by frame, so the duration can end in the middle of a
    // period.
    const Action countTime = [&] { elapsed += StepSeconds(deltaTimeFunction); };
    const Condition isOver = [&] { return elapsed >= duration || Holds(interruptCondition); };
    do {
        Run(actionToRepeat);
        if (Holds(interruptCondition)) co_return;
        // With a duration of 2.5, a period of 1 and steps of 0.5, the action runs at 0, 1 and 2,
        // and the third period is cut off at 2.5. Each period starts again from zero, so what one
        // overshoots is not taken off the next.
        co_await RunInEveryUpdateForAWhileCoroutine(period, countTime, {}, isOver, deltaTimeFunction);
    } while (elapsed < duration);
    Run(completedAction);
}

Task<> CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction,
                                                          Condition interruptCondition) {
    // Tested before the first run, so the action may not run at all. The completed action follows
    // the interrupt here, and without a condition the loop has no end of its own.
    while (!Holds(interruptCondition)) {
        Run(actionToRepeat);
        co_await NextFrame();
    }
    Run(completedAction);
}

TaskHandle CoroutineManagerExtensions::StartCoroutine(Task<> routine, const Handle<Component>& owner) {
    const Handle<Component> host = owner ? owner : Handle<Component>(CoroutineManager::Instance());
    // With no owner and the game quitting there is no host, so the routine is dropped and the
    // handle is empty.
    return host ? host->StartRoutine(std::move(routine)) : TaskHandle();
}

TaskHandle WaitAndDoUtil::WaitAndDo(Component& mono, float waitTime, std::function<void()> action) {
    // The wait is created at this call and the routine belongs to the given component, so the
    // shared manager is not involved.
    return mono.StartRoutine(RunAfter(WaitForSeconds(waitTime), std::move(action)));
}

TaskHandle WaitAndDoUtil::WaitAndDoRealtime(Component& mono, float waitTime, std::function<void()> action) {
    return mono.StartRoutine(RunAfter(WaitForRealSeconds(waitTime), std::move(action)));
}

}  // namespace quorvex::core
