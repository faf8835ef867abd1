/*
 * Plays the result card as a coroutine: pop in, hold, raise the event that moves the turn on, then
 * shrink away. A reward leads straight to the result's action, while a penalty first looks for a
 * way to keep the turn.
 */
#include "level_ui/cards/spin_wheel_display_panel.h"

#include "engine/tween/back_ease.h"
#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "gameplay/level/tween_accelerate_manager.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::level_ui {
namespace {

using flow::AudioManager;
using gameplay::SlotWheelUnit;
using gameplay::TweenAccelerateManager;

constexpr float kPopSeconds = 0.35f, kCardSeconds = 1;

/// Out-back with a far livelier overshoot than the engine's.
float Spring(float t) {
    constexpr float kOvershoot = 3;
    return EaseOutBack(t, kOvershoot);
}

/// Whether the player paid to keep the turn.
Task<bool> OfferToSave(bool bankrupt) {
    const auto& offer = menus::PopUpGroup::ShowBankruptSkipturnPopup();
    // A level that was started on its own has no popups, and would wait for ever.
    if (!offer.HasListeners()) co_return false;
    const Promise<menus::PopUpRespond> answer;
    offer.Raise(bankrupt, answer);
    co_return co_await answer == menus::PopUpRespond::Yes;
}

}  // namespace

// The slot is taken by value because the coroutine lives on after the call, when a reference could
// dangle.
Task<> SpinWheelDisplayPanel::DisplayReward(SlotWheelUnit slot) {
    AudioManager::PlayWheelSuccesSound();
    // The hold starts after the pop, so at normal speed the card stands for 0.35 + 1 seconds. A
    // penalty does not wait for the pop, and its one second includes it.
    co_await ShowCard(slot);
    co_await TweenAccelerateManager::WaitForSecondsAccelerated(kCardSeconds);
    Events().PlayerSlotWheelResultActionEvent.Raise(slot);
    HideCard();
}

Task<> SpinWheelDisplayPanel::DisplayPenalty(SlotWheelUnit slot, bool bankrupt) {
    AudioManager::PlayWheelFailSound();
    flow::HapticsController::PlayHapticPreset(flow::HapticPreset::Failure);
    ShowCard(slot);
    co_await TweenAccelerateManager::WaitForSecondsAccelerated(kCardSeconds);
    // The order matters: a second chance is spent first, and only without one does the offer come
    // up.
    if (SpendSecondChance() || co_await OfferToSave(bankrupt)) {
        Events().NextRoundEvent.Raise(Level().CurrentContestant());
    } else {
        Events().PlayerSlotWheelResultActionEvent.Raise(slot);
    }
    HideCard();
}

bool SpinWheelDisplayPanel::SpendSecondChance() {
    // Reading the flag also clears it, so one booster saves one turn.
    if (!std::exchange(Bus().SecondChanceBoosterUsed, false)) return false;
    Bus().ShowBoosterTutorial({}, false, {});
    return true;
}

Tween SpinWheelDisplayPanel::ShowCard(const SlotWheelUnit& slot) const {
    Node& node = GetNode();
    // A shrink still running from the last card would fight the pop and deactivate the card at its
    // end.
    KillTweens(node);
    node.scale = Vec2{0};
    node.SetActive(true);
    card.slotPicture.Show(slot);
    card.orbEffect->Play();
    // Linear time reaches Spring unbent; another ease here would distort the overshoot.
    return tween::Value(node, 0, 1, kPopSeconds, [&node](float t) { node.scale = Vec2{Spring(t)}; })
        .SetEase(Ease::Linear);
}

void SpinWheelDisplayPanel::HideCard() {
    // A hurried wait can end before the card is all the way in.
    KillTweens(GetNode());
    tween::Scale(GetNode(), 0, kPopSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
        SetActive(false);
        TweenAccelerateManager::ResetTimescale();
    });
}

}  // namespace quorvex::level_ui
