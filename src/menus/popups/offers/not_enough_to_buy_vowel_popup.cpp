/*
 * Shows the text and gem cost that came with the request, and takes an ad or that many gems.
 */
#include "menus/popups/offers/not_enough_to_buy_vowel_popup.h"

#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void NotEnoughToBuyVowelPopup::OnAwake() {
    PopUpGroup::ShowNotEnoughToBuyVowelPopup().Subscribe(
        *this, [this](const std::string& text, int cost, const PopUpCloseAction& answer) {
            // The cost is replaced only when Open accepts, so the charge stays in step with the
            // label.
            if (Open(answer)) SetDescription(text, cost);
        });
    CloseOn(*parts.closeButton);
    CloseOn(*parts.noThanksButton);
    // Vowels have no ad placement of their own.
    SellForAd(*parts.watchAdButton, Placement::NoStreakDecreaseOfferPopup);
    // Reads gemCost at the press, since OnAwake runs before any cost is known.
    OnPress(*parts.buyButton, [this] { SellForGems(gemCost, WhenShort::OpenShop); });
}

void NotEnoughToBuyVowelPopup::SetDescription(std::string_view text, int cost) {
    gemCost = cost;
    parts.descriptionText->SetText(text);
    parts.gemCostText->SetText(std::to_string(cost));
}

}  // namespace quorvex::menus
