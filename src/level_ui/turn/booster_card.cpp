/*
 * Shows one booster's count and its armed marks, and moves the card between its two places. The
 * last count is remembered, so that a refresh with the same number neither redraws nor bumps.
 */
#include "level_ui/turn/booster_card.h"

namespace quorvex::level_ui {
namespace {

constexpr float kBumpScale = 2, kBumpSeconds = 0.25f, kMoveSeconds = 0.25f;

}  // namespace

void BoosterCard::ShowAmount(int amount) {
    if (shownAmount == amount) return;
    // Empty until the first count, which therefore appears without a bump. A shown 0 is a value
    // too, so going from 0 to 1 does bump.
    if (shownAmount) {
        Node& badge = card.amountImage->GetNode();
        KillTweens(badge);
        Sequence(badge)
            .Append(tween::Scale(badge, kBumpScale, kBumpSeconds))
            .Append(tween::Scale(badge, 1, kBumpSeconds));
    }
    shownAmount = amount;
    card.amountImage->sprite = amount == 0 ? card.zeroAmountSprite : card.normalAmountSprite;
    card.amountText->SetText(std::to_string(amount));
    card.amountText->SetActive(amount != 0);
}

void BoosterCard::Highlight(bool on) const {
    card.outlineObject->SetActive(on);
    card.shineObject->SetActive(on);
}

void BoosterCard::MoveBesideKeyboard(bool beside) const {
    Node& node = GetNode();
    // A card that is out of sight gets 0 seconds, so it is in place when it next appears.
    const float seconds = node.IsActiveInHierarchy() ? kMoveSeconds : 0;
    KillTweens(node);
    tween::Move(node, beside ? card.keyboardPosition : card.trayPosition, seconds);
    tween::Scale(node, beside ? card.keyboardScale : 1, seconds);
}

}  // namespace quorvex::level_ui
