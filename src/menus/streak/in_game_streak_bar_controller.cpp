/*
 * Shows the last streak step on three cells and a line between them. Init sets the cells and the
 * line to the state before the step, EnableDisableStreakBar slides the bar in, and the streak
 * events then play the change, which ends with the line on the middle cell. A rise that has won a
 * reward goes on to the prize window and raises the level's quit event.
 */
#include "menus/streak/in_game_streak_bar_controller.h"

#include "engine/tween/back_ease.h"
#include "gameplay/level/main_level_controller.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {
namespace {

using Streak = StreakSystemController;
using enum StreakPointContainer::PointState;

constexpr float kAtLeft = 0, kAtMiddle = 0.5f, kAtRight = 1;
constexpr float kOvershoot = 3;

// Moves from wherever the node is now, so a slide can be reversed halfway. The tween runs linearly
// because the curve, with its own overshoot, already shapes the movement.
Tween Slide(Node& node, float toY, float seconds, float (*curve)(float t, float overshoot)) {
    KillTweens(node);
    const auto move = [&node, fromY = node.position.y, toY, curve](float t) {
        node.position.y = Lerp(fromY, toY, curve(t, kOvershoot));
    };
    return tween::Value(node, 0, 1, seconds, move).SetEase(Ease::Linear);
}

}  // namespace

void InGameStreakBarController::Init(const StreakStep& step) {
    const bool rises = step.Rose(), falls = step.Fell();
    if (rises) {
        // A rise from 3 to 4 shows 3, 4 and 5, with the line still at 3.
        ShowPoints(step.from, step.to, step.to + 1, kAtLeft);
    } else if (falls) {
        // A fall from 5 to 2 shows 1, 2 and 5, with the line still at 5: the right cell is where
        // the streak was, not the next number.
        ShowPoints(step.to - 1, step.to, step.from, kAtRight);
    } else {
        ShowPoints(step.from - 1, step.from, step.from + 1, kAtMiddle);
    }
    // The reward was won with the level, so the point no longer has it ahead; its badge tells that a prize is due.
    if (step.firstTimeReward) parts.streakBarContainerMid->WearRewardBar();
    parts.streakBarContainerLeft->SetState(Completed);
    parts.streakBarContainerMid->SetState(rises ? Incompleted : falls ? Completed : Current);
    parts.streakBarContainerRight->SetState(falls ? Current : Incompleted);
    filler.fillerEffect->SetActive(rises);
}

Task<> InGameStreakBarController::EnableDisableStreakBar(bool on, Vec2 extendPosition) {
    Node& bar = GetNode();
    if (on) {
        bar.SetActive(true);
        co_await Slide(bar, bar.PositionFor(extendPosition).y, 0.5f, EaseOutBack);
    } else {
        co_await Slide(bar, restingY, 0.25f, EaseInBack).OnComplete(*this, [this] { SetActive(false); });
    }
}

void InGameStreakBarController::OnCreate() {
    // Read before any slide moves the bar, as this is the height it returns to when hidden.
    restingY = GetNode().position.y;
    Streak::IncreaseStreakPoint().Subscribe(*this,
                                            [this](bool, const StreakStep& step, const AnimFinishAction& answer) {
                                                StartTask(IncreaseStreakPoint(step, answer));
                                            });
    Streak::DecreaseStreakPoint().Subscribe(
        *this, [this](bool animate, const StreakStep&) { StartTask(SettleOnMiddle(animate)); });
}

Task<> InGameStreakBarController::ShowIncrease() {
    co_await SettleOnMiddle(true);
    co_await WaitForSeconds(1);
    const auto badge = GetRewardForThislevel();
    // Without a prize the rise ends here and the level is not told to quit.
    if (!badge) co_return;

    badge->SetActive(false);
    const Promise<PopUpRespond> answer;
    PopUpGroup::ShowStreakSystemPrizeWindowPopup().Raise(Streak::CurrentStreakPoint(), *badge, answer);
    // The quit event follows half a second after the window is raised, without waiting for the
    // answer; only the end of this task does.
    co_await WaitForSeconds(0.5f);
    gameplay::MainLevelController::MainLevelEvents().QuitLevelEvent.Raise();
    co_await answer;
}

// After a fall the right cell is still Current, so it is reset first. The middle one becomes
// Current only when the line has reached it.
Task<> InGameStreakBarController::SettleOnMiddle(bool animate) {
    parts.streakBarContainerRight->SetState(Incompleted);
    co_await FillBaar(kAtMiddle, animate);
    parts.streakBarContainerMid->SetState(Current);
}

void InGameStreakBarController::ShowPoints(int left, int middle, int right, float fill) {
    const auto show = [](StreakPointContainer& cell, int number) {
        cell.Init(Streak::GetStreakPointByIndex(number));
        cell.SetOnScreen(true);
    };
    show(*parts.streakBarContainerLeft, left);
    show(*parts.streakBarContainerMid, middle);
    show(*parts.streakBarContainerRight, right);
    // Set without animation, as this is the starting point for the movement to come.
    FillBaar(fill, false);
}

}  // namespace quorvex::menus
