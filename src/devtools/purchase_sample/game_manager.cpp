/*
 * Connects the sample's screen to the purchasing layer and logs the player in. Choosing a toggle
 * only stores a grant function; the start button then hands over the one stored at that moment.
 * The server grant turns a purchase into a wallet change, sends it and reads the account back, and
 * reports a caught error as a purchase not granted.
 */
#include "devtools/purchase_sample/game_manager.h"

#include "devtools/purchase_sample/demo_ui_controller.h"
#include "devtools/purchase_sample/nakama_manager.h"
#include "services/purchases/overlay/busy_indicator_overlay_controller.h"

namespace quorvex::devtools::purchase_sample {
namespace {

Task<> LogIn() {
    const auto overlay = services::BusyIndicatorOverlayController::Instance();
    overlay->Show();
    try {
        co_await NakamaManager::Instance()->AuthenticateAsGuestAsync(true);
    } catch (const std::exception& error) {
        LogError("Start() --> {}", error.what());
    }
    // Reached after a failed login too, since the handler above swallows the error, so the overlay
    // does not stay up.
    overlay->Hide();
}

}  // namespace

void GameManager::OnCreate() {
    DemoUIController::ProductProcessingWithoutNakamaToggleSelected().Subscribe(
        *this, [this] { updateFunction = RegularUpdateWalletAsync; });
    DemoUIController::ProductProcessingWithNakamaToggleSelected().Subscribe(
        *this, [this] { updateFunction = NakamaUpdateWalletAsync; });
    DemoUIController::IAPInitButtonTapped().Subscribe(*this, [this] { Init(updateFunction); });
}

void GameManager::OnStart() {
    StartTask(LogIn());
}

Task<bool> GameManager::RegularUpdateWalletAsync(services::IAPCatalogItemInfo, platform::Product) {
    co_return true;
}

Task<bool> GameManager::NakamaUpdateWalletAsync(services::IAPCatalogItemInfo item, platform::Product product) {
    const auto change = WalletChangePayload::For(item, product);
    if (!change) co_return false;
    try {
        const auto backend = NakamaManager::Instance();
        if (!co_await backend->RpcHandler().UpdateWalletAsync(*change)) co_return false;
        // The result is not looked at: the wallet already holds the change, so a failed read must
        // not report the grant as failed.
        co_await backend->RefreshLocalUserInformationAsync();
        co_return true;
    } catch (const std::exception& error) {
        LogError("NakamaUpdateWalletAsync() --> {}", error.what());
        co_return false;
    }
}

}  // namespace quorvex::devtools::purchase_sample
