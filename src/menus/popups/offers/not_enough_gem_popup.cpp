/*
 * Connects the request, the close button and an ad sale that grants free gems.
 */
#include "menus/popups/offers/not_enough_gem_popup.h"

#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void NotEnoughGemPopup::OnAwake() {
    OpenOn(PopUpGroup::ShowNotEnoughGemPopup());
    CloseOn(*parts.closeButton);
    SellForAd(*parts.watchAdButton, Placement::NotEnoughGemPopup, GrantFreeGems);
}

}  // namespace quorvex::menus
