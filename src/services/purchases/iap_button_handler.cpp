/*
 * Ties a button to the store. Creation disables it and shows a placeholder price; OnStoreReady,
 * called at once or through the manager's event, fills in the price and enables it. A tap then
 * raises the restore event or starts a purchase.
 */
#include "services/purchases/iap_button_handler.h"

#include "services/purchases/iap_manager.h"

namespace quorvex::services {
namespace {

constexpr std::string_view UNINITIALIZED_PRICE_STRING = "---";

struct ButtonEvents {
    Event<> purchaseTapped, restoreTapped;
};

}  // namespace

void IAPButtonHandler::OnCreate() {
    iapButton = GetNode().Get<Button>();
    iapButton->SetInteractable(false);
    iapButton->onClick.Subscribe(*this, &IAPButtonHandler::OnClick);
    SetLocalizedPriceString(UNINITIALIZED_PRICE_STRING);

    // The event is raised when the store starts, so a button created later must take the ready
    // store directly or it would stay disabled.
    if (const platform::Store* store = IAPManager::StoreController()) {
        OnStoreReady(*store);
    } else {
        IAPManager::IAPSystemInitialized().Subscribe(*this, &IAPButtonHandler::OnStoreReady);
    }
}

void IAPButtonHandler::OnStoreReady(const platform::Store& store) {
    if (setup.buttonType == ButtonType::Purchase) {
        const platform::Product* product = store.FindProduct(setup.productId);
        // An unknown product leaves the button disabled and the placeholder in place.
        if (!product) return LogWarning("The store does not sell {}", setup.productId);
        SetLocalizedPriceString(platform::PriceText(*product));
    }
    iapButton->SetInteractable(true);
}

void IAPButtonHandler::OnClick() const {
    if (setup.buttonType == ButtonType::Restore) return RestorePurchaseButtonTapped().Raise();
    platform::Store* store = IAPManager::StoreController();
    if (!store) return;
    // Raised before the purchase starts, so that listeners have reacted before a result can
    // arrive.
    IAPButtonTapped().Raise();
    store->InitiatePurchase(setup.productId);
}

void IAPButtonHandler::SetLocalizedPriceString(std::string_view price) const {
    for (const auto& label : {setup.priceText, setup.shadowText}) {
        if (label) label->SetText(price);
    }
}

Event<>& IAPButtonHandler::IAPButtonTapped() {
    return Slot<ButtonEvents>().purchaseTapped;
}

Event<>& IAPButtonHandler::RestorePurchaseButtonTapped() {
    return Slot<ButtonEvents>().restoreTapped;
}

}  // namespace quorvex::services
