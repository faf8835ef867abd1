/*
 * Carries a purchase from the store to the wallet and back. Init supplies the grant function and
 * starts the store with the catalogue's products; the store then reports through the listener
 * methods. ProcessPurchase answers Pending and leaves the work to UpdateWalletInternal, which
 * confirms only after the grant function answers true. Results go out as events kept in a Slot, so
 * subscribing needs no IAPManager instance.
 */
#include "services/purchases/iap_manager.h"

#include "services/purchases/iap_button_handler.h"

namespace quorvex::services {
namespace {

using platform::Product;

struct PurchaseEvents {
    Event<platform::Store&> initialized;
    Event<> initializationFailed;
    Event<const Product&> confirmed, walletUpdateFailed;
    Event<const Product&, platform::PurchaseFailure> failed;
    Event<bool> restoreCompleted;
};

}  // namespace

void IAPManager::OnInstanceCreate() {
    IAPButtonHandler::RestorePurchaseButtonTapped().Subscribe(*this, &IAPManager::RestorePurchases);
}

void IAPManager::Init(UpdateWallet updateWallet) {
    IAPManager& manager = *Instance();
    // Set before the store starts, because a purchase left pending may be delivered as soon as the
    // store is up and needs this function.
    manager.updateWalletGetter = std::move(updateWallet);
    // A later call, even after a failed start, only swaps the function.
    if (manager.initializationState == InitializationState::NotInitialized) manager.StartStore();
}

void IAPManager::StartStore() {
    // Set ahead of Initialize, so that the state from a callback made during that call is not
    // overwritten with Initializing.
    initializationState = InitializationState::Initializing;
    std::vector<platform::ProductDefinition> products;
    for (const auto& item : iapCatalogItems.IAPCatalogItemInfos()) products.push_back(item.productCatalogItem);
    Service<platform::Store>().Initialize(std::move(products), *this, *this);
}

void IAPManager::OnInitialized(platform::Store& store) {
    LogInfo("OnInitialized");
    // Pointer and state are set before the event, so listeners that ask StoreController get the
    // store.
    storeController = &store;
    initializationState = InitializationState::Initialized;
    IAPSystemInitialized().Raise(store);
}

void IAPManager::OnInitializeFailed(platform::StoreStartFailure reason) {
    LogError("OnInitializeFailed() --> {}", NameOf(reason));
    initializationState = InitializationState::Failed;
    IAPSystemInitializationFailed().Raise();
}

platform::PurchaseProcessing IAPManager::ProcessPurchase(const Product& product) {
    LogInfo("purchasedProduct: {}", product.id);
    StartTask(UpdateWalletInternal(product));
    return platform::PurchaseProcessing::Pending;
}

// The product is taken by value because the task can outlive the reference that ProcessPurchase
// was given.
Task<> IAPManager::UpdateWalletInternal(Product product) {
    const IAPCatalogItemInfo* item = iapCatalogItems.Find(product.id);
    if (!item) co_return LogError("UpdateWalletInternal() --> Catalog Item doesn't exist!");
    // The wait lets ProcessPurchase return Pending before a confirmation is sent.
    co_await NextFrame();
    if (co_await updateWalletGetter(*item, product)) {
        storeController->ConfirmPendingPurchase(product);
        PurchaseConfirmed().Raise(product);
    } else {
        WalletUpdateFailed().Raise(product);
    }
}

void IAPManager::OnPurchaseFailed(const Product& product, platform::PurchaseFailure reason) {
    PurchaseFailed().Raise(product, reason);
}

void IAPManager::RestorePurchases() {
    if (!storeController) return LogInfo("RestorePurchases() --> IAP System is not initialized yet!");
    if (!storeController->RestoresOnRequest()) return;
    LogInfo("RestorePurchases() --> RestorePurchases started...");
    // The event follows an error too, with the flag the store gave. The two early returns above
    // raise nothing.
    storeController->RestoreTransactions([](bool restored, const std::string& error) {
        if (!error.empty()) LogError("{}", error);
        RestorePurchaseCheckCompleted().Raise(restored);
    });
}

IAPManager::InitializationState IAPManager::IAPInitializationState() {
    // Without a manager the answer is NotInitialized rather than an error.
    const IAPManager* manager = Find();
    return manager ? manager->initializationState : InitializationState::NotInitialized;
}

platform::Store* IAPManager::StoreController() {
    const IAPManager* manager = Find();
    return manager ? manager->storeController : nullptr;
}

Event<platform::Store&>& IAPManager::IAPSystemInitialized() {
    return Slot<PurchaseEvents>().initialized;
}

Event<>& IAPManager::IAPSystemInitializationFailed() {
    return Slot<PurchaseEvents>().initializationFailed;
}

Event<const Product&>& IAPManager::PurchaseConfirmed() {
    return Slot<PurchaseEvents>().confirmed;
}

Event<const Product&, platform::PurchaseFailure>& IAPManager::PurchaseFailed() {
    return Slot<PurchaseEvents>().failed;
}

Event<const Product&>& IAPManager::WalletUpdateFailed() {
    return Slot<PurchaseEvents>().walletUpdateFailed;
}

Event<bool>& IAPManager::RestorePurchaseCheckCompleted() {
    return Slot<PurchaseEvents>().restoreCompleted;
}

}  // namespace quorvex::services
