/*
 * Declares a popup that keeps no figures of its own: the streak and money go straight from the
 * request into the labels, and the price is a constant.
 */
#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Offers to keep the streak after a lost level.
class NoStreakDecreaseOfferPopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> closeButton, watchAdButton, buyButton;
        Handle<Label> currntStreak, moneyFromnLevelText, buyPriceText;
        // Shown only when the money is above zero.
        Handle<Node> moneyRow;
    };

    explicit NoStreakDecreaseOfferPopup(Setup setup)
        : OfferPopup({.gemCounter = true, .resetsTimeScale = true, .belongsToLevel = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void SetTexts(int streakPoint, int money);

    Setup parts;
};

}  // namespace quorvex::menus
