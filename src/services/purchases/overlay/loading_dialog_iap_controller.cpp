/*
 * Shows the busy overlay on a purchase tap and hides it when a purchase fails or is confirmed.
 */
#include "services/purchases/overlay/loading_dialog_iap_controller.h"

#include "services/purchases/iap_button_handler.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/overlay/busy_indicator_overlay_controller.h"

namespace quorvex::services {

void LoadingDialogIAPController::OnInit() {
    // The overlay is looked up when an event fires, so it need not exist during OnInit.
    const auto hide = [] { BusyIndicatorOverlayController::Instance()->Hide(); };
    IAPButtonHandler::IAPButtonTapped().Subscribe(*this, [] { BusyIndicatorOverlayController::Instance()->Show(); });
    IAPManager::PurchaseFailed().Subscribe(*this, hide);
    IAPManager::PurchaseConfirmed().Subscribe(*this, hide);
}

}  // namespace quorvex::services
