#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Offers an ad for gems to a player who leaves the shop.
class BackFromShopPopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> noButton, yesButton;
        Handle<Label> description;
    };

    explicit BackFromShopPopup(Setup setup)
        : OfferPopup({.popupBgType = PopupBgType::DarkColor}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void OnEnable() override;

    Setup parts;
};

}  // namespace quorvex::menus
