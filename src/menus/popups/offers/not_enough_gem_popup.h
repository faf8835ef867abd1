#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Offers an ad for gems to a player who has run out.
class NotEnoughGemPopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> closeButton, watchAdButton;
    };

    explicit NotEnoughGemPopup(Setup setup) : OfferPopup({.resetsTimeScale = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;

    Setup parts;
};

}  // namespace quorvex::menus
