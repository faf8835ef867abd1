#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Takes gems or an ad in place of the money for a vowel. Giving the vowel is up to whoever asked.
class NotEnoughToBuyVowelPopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> closeButton, watchAdButton, buyButton, noThanksButton;
        Handle<Label> descriptionText, gemCostText;
    };

    explicit NotEnoughToBuyVowelPopup(Setup setup)
        : OfferPopup({.popupBgType = PopupBgType::DarkColor,
                      .gemCounter = true,
                      .resetsTimeScale = true,
                      .belongsToLevel = true,
                      .belongsToTurn = true}),
          parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void SetDescription(std::string_view text, int cost);

    Setup parts;
    int gemCost = 0;
};

}  // namespace quorvex::menus
