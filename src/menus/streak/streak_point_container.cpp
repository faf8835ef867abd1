/*
 * Drives one cell of a streak bar: Init gives it a point, SetState dresses it, and SetOnScreen
 * shows or hides it. Badges come from a shared queue, so a cell takes one as it comes on screen
 * and hands it back when it leaves, is completed or starts over.
 */
#include "menus/streak/streak_point_container.h"

#include "flow/game_manager.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::menus {
namespace {

constexpr float kCurrentScale = 1.25f, kScaleSeconds = 0.35f;

}  // namespace

void StreakPointContainer::Init(const StreakPoint* point) {
    // The old badge must go back before onScreen is cleared: the next SetOnScreen(true) may place
    // a new one, which would overwrite the handle and keep the old badge out of the queue.
    ReturnRewardBar();
    onScreen = false;
    SetActive(false);
    streakPoint = point;
    if (point) parts.pointText->SetText(std::to_string(point->streakPoint));
}

void StreakPointContainer::SetState(PointState state) {
    const bool current = state == PointState::Current, completed = state == PointState::Completed;
    parts.bgImage->SetActive(!current);
    parts.flameImage->SetActive(current);
    parts.bgImage->sprite = completed ? parts.completed : parts.incompleted;
    parts.pointText->style = current ? parts.currentStyle : completed ? parts.completedStyle : parts.incompletedStyle;

    const float scale = current ? kCurrentScale : 1;
    KillTweens(GetNode());
    if (GetNode().scale.x != scale) {
        tween::Scale(GetNode(), scale, kScaleSeconds).SetEase(current ? Ease::OutBack : Ease::InBack);
    }

    // In a main level the point just reached keeps its badge, by which the level knows that a reward is due.
    const bool inMainLevel = flow::GameManager::CurrentState() == flow::GameStates::MainLevel;
    if (completed || (current && !inMainLevel)) ReturnRewardBar();
}

void StreakPointContainer::SetOnScreen(bool on) {
    if (on == OnScreen() || !streakPoint) return;
    onScreen = on;
    SetActive(on);
    if (on && HasRewardAhead()) {
        PlaceRewardBar();
    } else {
        ReturnRewardBar();
    }
}

bool StreakPointContainer::HasRewardAhead() const {
    if (!streakPoint->HasFirstTimeReward()) return false;
    // Both numbers count, since either can be the higher. With a highest point of 5 and a current
    // one of 3, point 5 wears no badge and point 6 may.
    return streakPoint->streakPoint > std::max(StreakSystemController::MaximumStreakPointFirstTimeRewardGivenBefore(),
                                               StreakSystemController::CurrentStreakPointIdx());
}

void StreakPointContainer::PlaceRewardBar() {
    streakSystemRewardBar = StreakSystemRewardBar::TakeFromQueue();
    if (!streakSystemRewardBar) streakSystemRewardBar = parts.rewardBarPrefab(*parts.badgeSocket);
    Node& badge = streakSystemRewardBar->GetNode();
    // A badge from the queue may last have hung on another cell, so its parent, position, scale
    // and visibility are all set afresh.
    badge.SetParent(*parts.badgeSocket);
    badge.position = Vec2{0};
    badge.scale = Vec2{1};
    badge.SetActive(true);
    streakSystemRewardBar->UpdateContents(*streakPoint);
}

void StreakPointContainer::ReturnRewardBar() {
    if (const auto badge = std::exchange(streakSystemRewardBar, nullptr)) badge->ReturnToQeueu();
}

}  // namespace quorvex::menus
