#include "menus/streak/streak_system_reward_bar.h"

#include <deque>

namespace quorvex::menus {
namespace {

struct BarQueue : std::deque<Handle<StreakSystemRewardBar>> {};

}  // namespace

StreakSystemRewardBar* StreakSystemRewardBar::TakeFromQueue() {
    auto& barQueue = Slot<BarQueue>();
    // A badge that last served a level went with its scene.
    std::erase_if(barQueue, [](const auto& badge) { return !badge || badge->IsDoomed(); });
    if (barQueue.empty()) return nullptr;
    StreakSystemRewardBar* badge = barQueue.front().Get();
    barQueue.pop_front();
    return badge;
}

void StreakSystemRewardBar::ReturnToQeueu() {
    SetActive(false);
    Slot<BarQueue>().emplace_back(this);
}

void StreakSystemRewardBar::UpdateContents(const StreakPoint& point) {
    parts.icon->sprite = GetIconByType(point.firstTimeRewardType);
    parts.rewardAmountText->SetText(point.RewardCaption());
    parts.card->SetActive(true);
    parts.glowObj->SetActive(false);
}

void StreakSystemRewardBar::RewardPopupMode() {
    parts.card->SetActive(false);
    parts.glowObj->SetActive(true);
    parts.glowObj->scale = Vec2{0};
    tween::Scale(*parts.glowObj, 3, 1);
}

}  // namespace quorvex::menus
