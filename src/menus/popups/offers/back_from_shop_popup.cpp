/*
 * Connects the request, the decline button and an ad sale that grants free gems.
 */
#include "menus/popups/offers/back_from_shop_popup.h"

#include "core/config/constants.h"
#include "core/localization/localize_me.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void BackFromShopPopup::OnAwake() {
    OpenOn(PopUpGroup::ShowBackFromShopPopup());
    CloseOn(*parts.noButton);
    SellForAd(*parts.yesButton, Placement::BackFromShopPopup, GrantFreeGems);
}

// The text is filled in at each enabling, not once in OnAwake, so it shows the reward amount as it
// stands then.
void BackFromShopPopup::OnEnable() {
    core::LocalizeMe::Show(*parts.description, core::LocalizationContents::BACK_FROM_SHOP,
                           core::Constants::BACK_FROM_SHOP_REWARDED_GEM());
}

}  // namespace quorvex::menus
