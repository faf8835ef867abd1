/*
 * Ties the controls of the purchase sample to events, and turns the results of purchases into
 * popup messages. A tapped purchase button is remembered and disabled; the confirmed, failed or
 * wallet-failed event then shows its message and enables it again. The init button and the toggles
 * raise static events, so their listeners need no reference to this controller.
 */
#include "devtools/purchase_sample/demo_ui_controller.h"

#include "devtools/purchase_sample/information_popup_controller.h"
#include "devtools/purchase_sample/nakama_manager.h"
#include "services/purchases/iap_button_handler.h"
#include "services/purchases/iap_manager.h"

namespace quorvex::devtools::purchase_sample {
namespace {

using platform::Product;
using services::IAPManager;

struct Events {
    Event<> initTapped, withoutNakamaSelected, withNakamaSelected;
};

void Tell(std::string_view message) {
    InformationPopupController::Instance()->Show(message, "Ok");
}

/// With what the wallet now holds of each of the product's items, as far as the backend has told.
std::string Confirmation(const Product& product) {
    std::string message = "Confirmed: \n" + product.id;
    // Until there is user information the message ends with the product's id.
    const auto& user = NakamaManager::Instance()->UserInfo();
    if (!user) return message;
    for (const auto& item : IAPManager::IapCatalogItems().Find(product.id)->walletItemsToAdd) {
        const auto held = user->ProductInfoDict.find(item.itemId);
        // An item that the user's dictionary lacks gets no line.
        if (held != user->ProductInfoDict.end()) message += fmt::format("\n{}: {}\n", item.itemId, held->second.Value);
    }
    return message;
}

}  // namespace

void DemoUIController::OnCreate() {
    ListenToControls();
    ListenToPurchases();
}

void DemoUIController::ListenToControls() {
    ui.iapInitButton->onClick.Subscribe(*this, &DemoUIController::OnIAPInitButtonTapped);
    // Switching a toggle off raises nothing, so a move from one toggle to the other is told once,
    // by the one that went on.
    ui.withoutNakamaToggle->onValueChanged.Subscribe(*this, [](bool on) {
        if (on) ProductProcessingWithoutNakamaToggleSelected().Raise();
    });
    ui.withNakamaToggle->onValueChanged.Subscribe(*this, [](bool on) {
        if (on) ProductProcessingWithNakamaToggleSelected().Raise();
    });
    for (const auto& button : ui.purchaseButtons) {
        // The handle is captured by value because the loop variable ends with each pass, long
        // before a tap.
        button->onClick.Subscribe(*this, [this, button] { OnPurchaseButtonTapped(*button); });
    }
}

// Each way a purchase can end here goes through EndPurchase, so that the button comes back. A new
// outcome must do the same, or its button stays disabled.
void DemoUIController::ListenToPurchases() {
    IAPManager::PurchaseConfirmed().Subscribe(*this,
                                              [this](const Product& product) { EndPurchase(Confirmation(product)); });
    IAPManager::PurchaseFailed().Subscribe(*this, [this](const Product& product, platform::PurchaseFailure reason) {
        EndPurchase(fmt::format("{}\n{}", product.id, NameOf(reason)));
    });
    IAPManager::WalletUpdateFailed().Subscribe(
        *this, [this](const Product& product) { EndPurchase("Wallet Update Failed:\n" + product.id); });
    // A restore disables no purchase button, so it only shows a message.
    services::IAPButtonHandler::RestorePurchaseButtonTapped().Subscribe(*this, [] { Tell("Purchases Restored!"); });
}

void DemoUIController::OnIAPInitButtonTapped() const {
    // Disabled before the event is raised, so listeners already find the group off and a second
    // tap cannot follow while they work.
    ui.iapInitializationCanvasGroup->interactable = false;
    IAPInitButtonTapped().Raise();
}

void DemoUIController::OnPurchaseButtonTapped(Button& button) {
    // EndPurchase gets no button from the purchase events and relies on this handle to find the
    // one to enable.
    lastTappedPurchaseButton = button;
    button.SetInteractable(false);
}

void DemoUIController::EndPurchase(std::string_view message) const {
    Tell(message);
    // A purchase event can arrive before any button was tapped, and then there is none to enable.
    if (lastTappedPurchaseButton) lastTappedPurchaseButton->SetInteractable(true);
}

Event<>& DemoUIController::IAPInitButtonTapped() {
    return Slot<Events>().initTapped;
}

Event<>& DemoUIController::ProductProcessingWithoutNakamaToggleSelected() {
    return Slot<Events>().withoutNakamaSelected;
}

Event<>& DemoUIController::ProductProcessingWithNakamaToggleSelected() {
    return Slot<Events>().withNakamaSelected;
}

}  // namespace quorvex::devtools::purchase_sample
