/*
 * Plays a rise on a streak bar, leaving its animation to the derived bar's ShowIncrease, and moves
 * the line's fill together with the effect at its end.
 */
#include "menus/streak/streak_bar_base.h"

#include "flow/feedback/audio_manager.h"

namespace quorvex::menus {
namespace {

constexpr float kFillBarAnimationDuration = 0.5f;

}  // namespace

Task<> StreakBarBase::IncreaseStreakPoint(StreakStep step, AnimFinishAction answer) {
    flow::AudioManager::PlayStreakIncreaseSound();
    if (step.Rose()) co_await ShowIncrease();
    if (answer) answer(step.Rose() ? PopUpRespond::Yes : PopUpRespond::No);
}

void StreakBarBase::SetFill(float share) {
    filler.fillerBar->fillAmount = share;
    filler.fillerEffect->anchorMin.x = filler.fillerEffect->anchorMax.x = share;
}

Tween StreakBarBase::FillBaar(float share, bool animate) {
    // A tween still running would go on writing the fill against the new one, or overwrite the
    // value set at once.
    filling.Kill();
    if (animate) {
        filling =
            tween::Value(*this, filler.fillerBar->fillAmount, share, kFillBarAnimationDuration, [this](float now) {
                SetFill(now);
            }).SetEase(Ease::Linear);
    } else {
        SetFill(share);
    }
    return filling;
}

}  // namespace quorvex::menus
