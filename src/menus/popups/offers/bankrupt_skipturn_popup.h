/*
 * Declares a popup with two modes that share their buttons and labels; SetMode fills them for each
 * accepted request.
 */
#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Offers to undo a bankruptcy or a skipped turn.
class BankruptSkipturnPopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> closeButton, watchAdButton, buyButton;
        Handle<Label> buyButtonPriceText, descriptionText, title;
        Handle<Image> mainLogo;
        // Plain pointers that this class does not free, so the sprites must outlive the popup.
        const Sprite *bankruptLogo = nullptr, *skipLogo = nullptr;
    };

    explicit BankruptSkipturnPopup(Setup setup)
        : OfferPopup({.gemCounter = true, .resetsTimeScale = true, .belongsToLevel = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void SetMode(bool bankrupt);

    Setup parts;
    // Zero until the first SetMode.
    int price = 0;
};

}  // namespace quorvex::menus
