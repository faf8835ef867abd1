/*
 * Switches a day's card between its resting looks and the claimable one, and pays out the gift.
 * ActivateUnit builds on the reset that CheckmarkUnit does, and GiveReward tells the listeners
 * before it sends the currency flying.
 */
#include "menus/daily_gift/daily_gift_unit.h"

#include "engine/tween/back_ease.h"
#include "level_ui/hud/currency_animator.h"
#include "menus/daily_gift/daily_gift_schedule.h"

namespace quorvex::menus {
namespace {

using level_ui::CurrencyAnimator;

constexpr int kGemsInUnit = 15, kMoneyInUnit = 250;
constexpr float kTodayScale = 1.25f, kGrowSeconds = 0.25f, kOvershoot = 2;

}  // namespace

void DailyGiftUnit::CheckmarkUnit(bool on) {
    KillTweens(GetNode());
    GetNode().scale = Vec2{1};
    parts.giftButton->SetInteractable(false);
    parts.glowObject->SetActive(false);
    parts.contentText->SetActive(!on);
    parts.checkedImageObj->SetActive(on);
}

void DailyGiftUnit::ActivateUnit() {
    CheckmarkUnit(false);
    parts.glowObject->SetActive(true);
    parts.giftButton->SetInteractable(true);
    GetNode().BringToFront();
    // EaseOutBack passes 1 on its way, so the scale swings beyond 1.25 and then settles there. The
    // tween stays linear, or the time would be eased twice.
    const auto grow = [this](float t) {
        GetNode().scale = Vec2{std::lerp(1.f, kTodayScale, EaseOutBack(t, kOvershoot))};
    };
    tween::Value(GetNode(), 0, 1, kGrowSeconds, grow).SetEase(Ease::Linear);
}

void DailyGiftUnit::GiveReward() {
    // The button goes off before the listeners run, so a further tap finds it disabled.
    parts.giftButton->SetInteractable(false);
    rewardEvent.Raise();
    const Gift gift = DailyGiftSchedule::GiftOf(parts.DayIdx);
    const Vec2 here = GetNode().WorldPosition();
    if (gift.GemAmount > 0) CurrencyAnimator::AnimateGem(gift.GemAmount, kGemsInUnit, here);
    if (gift.MoneyAmount > 0) CurrencyAnimator::AnimateMoney(gift.MoneyAmount, kMoneyInUnit, here);
}

}  // namespace quorvex::menus
