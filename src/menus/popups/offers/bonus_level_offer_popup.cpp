#include "menus/popups/offers/bonus_level_offer_popup.h"

#include "core/config/constants.h"
#include "core/player/player_data.h"
#include "menus/popups/pop_up_group.h"
#include "services/analytics/firebase_events_logger.h"

namespace quorvex::menus {

void BonusLevelOfferPopup::OnAwake() {
    OpenOn(PopUpGroup::ShowBonusLevelPopup());
    CloseOn(*parts.noThanksButton);
    OnPress(*parts.playButton, [this] { Play(); });
}

void BonusLevelOfferPopup::PopUpPage() {
    price = core::Constants::BONUS_LEVEL_PRICE();
    // The money of the level just won is the player's already but not yet on show, and it comes only after this offer:
    // the price is weighed against the money on show.
    affordable = Record().Money.FakeAmount() >= price;
    parts.moneyIcon->SetActive(affordable);
    parts.adIcon->SetActive(!affordable);
    parts.bonusLevelPriceText->SetText(fmt::format("x{}", price));
    parts.playButton->SetInteractable(true);
    ScaleIn();
}

void BonusLevelOfferPopup::ClosePanel() {
    ScaleOut();
    if (Respond() != PopUpRespond::Yes) services::FirebaseEventsLogger::LogSkipBonusFirebaseEvent();
}

// After an ad that failed, only declining is left.
void BonusLevelOfferPopup::Play() {
    parts.playButton->SetInteractable(false);
    if (affordable && TryPay(Record().Money, price)) {
        Accept();
        return;
    }
    WatchAd(Placement::BonusLevelOfferPopup, [this](bool rewarded) {
        if (rewarded) Accept();
    });
}

}  // namespace quorvex::menus
