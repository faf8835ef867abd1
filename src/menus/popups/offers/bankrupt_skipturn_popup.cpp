/*
 * Serves two offers with one popup: the request's flag picks the title, text and logo, while the
 * ad and gem buttons stay the same.
 */
#include "menus/popups/offers/bankrupt_skipturn_popup.h"

#include "core/config/constants.h"
#include "core/localization/localization_manager.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void BankruptSkipturnPopup::OnAwake() {
    PopUpGroup::ShowBankruptSkipturnPopup().Subscribe(*this, [this](bool bankrupt, const PopUpCloseAction& answer) {
        // When Open returns false, the texts and price stay as they were.
        if (Open(answer)) SetMode(bankrupt);
    });
    CloseOn(*parts.closeButton);
    SellForAd(*parts.watchAdButton, Placement::BankruptSkipturnPopup);
    // The price is read at the press, so the sale uses what SetMode last stored, not the zero
    // present when OnAwake runs.
    OnPress(*parts.buyButton, [this] { SellForGems(price, WhenShort::Warn); });
}

void BankruptSkipturnPopup::SetMode(bool bankrupt) {
    using enum core::LocalizationContents;
    // Both modes cost the same, and one stored value feeds the label and the charge.
    price = core::Constants::BANKRUPT_SAVE_GEM_COST();
    parts.buyButtonPriceText->SetText(std::to_string(price));
    parts.title->SetText(core::LocalizationManager::Text(bankrupt ? BANKRUPT : PASS) + "!");
    parts.descriptionText->SetText(core::LocalizationManager::Text(bankrupt ? BANKRUPT_AD_OFFER : SKIP_TURN_AD_OFFER));
    parts.mainLogo->sprite = bankrupt ? parts.bankruptLogo : parts.skipLogo;
}

}  // namespace quorvex::menus
