/*
 * Drives the tap-to-skip hint and the result card from level events. A press on the spin button
 * shows the hint. A wheel result hides it and starts the matching routine of the card, and the
 * result's action or the next round hides it again.
 */
#include "level_ui/cards/middle_level_ui.h"

#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::level_ui {

void MiddleLevelUI::OnCreate() {
    const auto hideHint = [this] { EnableDisableTapToSkipText(false); };
    Events().SpinButtonPressedEvent.Subscribe(*this, [this] { EnableDisableTapToSkipText(true); });
    Events().PlayerSlotWheelDisplayResultEvent.Subscribe(*this, &MiddleLevelUI::DisplayReward);
    Events().NextRoundEvent.Subscribe(*this, hideHint);
    Events().PlayerSlotWheelResultActionEvent.Subscribe(*this, hideHint);
    gameplay::TweenAccelerateManager::OnTweenAccelerationChanged().Subscribe(*this, &MiddleLevelUI::ShowSpeed);
}

void MiddleLevelUI::EnableDisableTapToSkipText(bool on) const {
    // The colour is reset on each switch because ShowSpeed ignores speed changes while the hint is
    // hidden, so a highlight from the last spin would otherwise stay.
    area.tapToSkipText->color = area.unhighlightedColor;
    area.tapToSkipText->SetActive(on);
}

void MiddleLevelUI::DisplayReward(const gameplay::SlotWheelUnit& slot) {
    EnableDisableTapToSkipText(false);
    SpinWheelDisplayPanel& card = *area.spinWheelDisplayPanel;
    if (slot.IsMoney()) StartRoutine(card.DisplayReward(slot));
    if (slot.type == gameplay::SlotWheelUnitType::SKIP_TURN) StartRoutine(card.DisplaySkip(slot));
    if (slot.type == gameplay::SlotWheelUnitType::BANKRUPT) StartRoutine(card.DisplayBankrupt(slot));
}

void MiddleLevelUI::ShowSpeed(float speed) const {
    Node& hint = area.tapToSkipText->GetNode();
    if (!hint.IsActive()) return;
    const bool hurried = speed > 1;
    area.tapToSkipText->color = hurried ? area.highlightedColor : area.unhighlightedColor;
    // The hint dips to 0.9 and returns to 1, so repeated pulses do not shrink it for good.
    if (hurried) Sequence(hint).Append(tween::Scale(hint, 0.9f, 0.1f)).Append(tween::Scale(hint, 1, 0.05f));
}

}  // namespace quorvex::level_ui
