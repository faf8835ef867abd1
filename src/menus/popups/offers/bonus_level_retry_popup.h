#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Sells another go at a failed bonus level, and restarts it.
class BonusLevelRetryPopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> closeButton, watchAdButton, buyButton;
        Handle<Label> buyPriceText;
    };

    explicit BonusLevelRetryPopup(Setup setup)
        : OfferPopup({.gemCounter = true, .resetsTimeScale = true, .belongsToLevel = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;

    Setup parts;
};

}  // namespace quorvex::menus
