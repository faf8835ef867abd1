/*
 * Sells through two routes that meet in Deliver: an ad watched to its end, or gems that cover the
 * price. SellForAd only wires a button and waits for its press, while SellForGems charges as soon
 * as it is called.
 */
#include "menus/popups/offers/offer_popup.h"

#include "core/config/constants.h"
#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "level_ui/hud/currency_animator.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void OfferPopup::SellForAd(Button& button, Placement placement, const Grant& grant) {
    // The grant is copied into both lambdas, since the press and the ad's end come after this call
    // has returned and its reference may be gone.
    OnPress(button, [this, placement, grant] {
        WatchAd(placement, [this, grant](bool rewarded) { rewarded ? Deliver(grant) : Close(); });
    });
}

void OfferPopup::SellForGems(int price, WhenShort whenShort, const Grant& grant) {
    if (TryPay(Record().Gem, price)) {
        Deliver(grant);
    } else if (whenShort == WhenShort::OpenShop) {
        PopUpGroup::ShowInGameShop().Raise();
    } else {
        PopUpGroup::ShowCommonWarning().Raise(
            core::LocalizationManager::Text(core::LocalizationContents::NOT_ENOUGH_GEM));
    }
}

void OfferPopup::Deliver(const Grant& grant) {
    // Paid comes first, so that no OnPress button can sell again while the grant runs.
    MarkPaid();
    if (grant) grant();
    Accept();
}

core::EncryptedDataContainer& OfferPopup::Record() {
    return core::PlayerData::EncryptedDataContainerInstance();
}

bool OfferPopup::TryPay(core::Currency& currency, int price) {
    if (currency.Amount() < price) return false;
    currency.SetAmount(currency.Amount() - price);
    currency.EqualizeFakeToReal();
    return true;
}

void OfferPopup::GrantFreeGems() {
    constexpr int kFlyingGems = 5;
    const int gems = core::Constants::BACK_FROM_SHOP_REWARDED_GEM();
    // Integer division gives 0 below five gems, hence the floor: 12 gems pass 2, and 3 gems pass
    // 1.
    level_ui::CurrencyAnimator::AnimateGem(gems, std::max(gems / kFlyingGems, 1), ScreenCenter());
}

}  // namespace quorvex::menus
