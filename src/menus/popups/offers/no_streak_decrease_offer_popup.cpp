/*
 * Shows the streak and level money that came with the request, and offers an ad or a fixed gem
 * price. Neither sale passes a grant of its own.
 */
#include "menus/popups/offers/no_streak_decrease_offer_popup.h"

#include "core/config/constants.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void NoStreakDecreaseOfferPopup::OnAwake() {
    constexpr int kPrice = core::Constants::KEEP_STREAK_GEM_COST;

    PopUpGroup::ShowNoStreakDecreaseOfferPopup().Subscribe(
        *this, [this](int streakPoint, int money, const PopUpCloseAction& answer) {
            // The figures change only if Open accepts the request.
            if (Open(answer)) SetTexts(streakPoint, money);
        });
    parts.buyPriceText->SetText(std::to_string(kPrice));
    CloseOn(*parts.closeButton);
    SellForAd(*parts.watchAdButton, Placement::NoStreakDecreaseOfferPopup);
    OnPress(*parts.buyButton, [this] { SellForGems(kPrice, WhenShort::Warn); });
}

void NoStreakDecreaseOfferPopup::SetTexts(int streakPoint, int money) {
    parts.currntStreak->SetText(std::to_string(streakPoint));
    parts.moneyFromnLevelText->SetText(std::to_string(money));
    // With a streak of 4 and money of 0, the streak reads "4" and the whole money row is hidden.
    parts.moneyRow->SetActive(money > 0);
}

}  // namespace quorvex::menus
