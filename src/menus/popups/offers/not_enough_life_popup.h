#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Sells one life.
class NotEnoughLifePopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> closeButton, watchAdButton, buyButton;
        Handle<Label> buyPriceText;
        /// Says that no life is left, so it shows only when the Play button asks.
        Handle<Node> descriptionText;
    };

    explicit NotEnoughLifePopup(Setup setup)
        : OfferPopup({.gemCounter = true, .lifeCounter = true, .resetsTimeScale = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void EnableDescriptionText(bool on) const { parts.descriptionText->SetActive(on); }

    Setup parts;
};

}  // namespace quorvex::menus
