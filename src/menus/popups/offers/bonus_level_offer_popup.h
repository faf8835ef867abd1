#pragma once

#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Offers a bonus level for money, or for an ad when the money is short.
class BonusLevelOfferPopup final : public OfferPopup {
public:
    struct Setup {
        Handle<Button> playButton, noThanksButton;
        Handle<Node> moneyIcon, adIcon;
        Handle<Label> bonusLevelPriceText;
    };

    /// The back key answers None: at a level's end it leads home, where "No thanks" leads on to the next level.
    explicit BonusLevelOfferPopup(Setup setup)
        : OfferPopup(Manner{.backKeyRespond = PopUpRespond::None}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void PopUpPage() override;
    void ClosePanel() override;
    void Play();

    Setup parts;
    int price = 0;
    /// Paid with money rather than an ad.
    bool affordable = false;
};

}  // namespace quorvex::menus
