/*
 * Opens the shop panel over a level on request, handing the shop controller Close as its callback.
 */
#include "menus/popups/in_game_shop_popup.h"

#include "menus/popups/pop_up_group.h"
#include "services/purchases/shop_ui_controller.h"

namespace quorvex::menus {

void InGameShopPopup::OnAwake() {
    OpenOn(PopUpGroup::ShowInGameShop());
}

void InGameShopPopup::PopUpPage() {
    SetActive(true);
    parts.shopUIController->OpenClosePanel(
        true, [this] { Close(); }, false);
}

void InGameShopPopup::ClosePanel() {
    parts.shopUIController->OpenClosePanel(false, {}, false);
    // The node stays active for kSeconds, as switching it off at once would cut off the shop's
    // closing animation.
    tween::Call(GetNode(), kSeconds, [this] { SetActive(false); });
}

}  // namespace quorvex::menus
