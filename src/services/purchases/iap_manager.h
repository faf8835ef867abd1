#pragma once

#include <functional>

#include "core/runtime/singleton_behaviour.h"
#include "platform/store/store.h"
#include "services/purchases/iap_catalog_items.h"

namespace quorvex::services {

/// The purchasing layer: starts the store, has each purchase granted, and only then confirms it. What is not granted
/// stays pending with the store, which delivers it again at the next start.
class IAPManager final : public core::SingletonBehaviour<IAPManager>, private platform::StoreListener {
public:
    enum class InitializationState { NotInitialized, Initializing, Initialized, Failed };

    /// Answers whether the goods are safely with the player. It may be handed one transaction more than once.
    using UpdateWallet = std::function<Task<bool>(IAPCatalogItemInfo, platform::Product)>;

    explicit IAPManager(IAPCatalogItems catalog)
        : SingletonBehaviour(core::kLongLivedManager), iapCatalogItems(std::move(catalog)) {}

    /// Starts the store the first time, and takes the function every time.
    static void Init(UpdateWallet updateWallet);
    void RestorePurchases();

    static InitializationState IAPInitializationState();
    /// Null until the store is ready.
    static platform::Store* StoreController();
    static const IAPCatalogItems& IapCatalogItems() { return Instance()->iapCatalogItems; }

    static Event<platform::Store&>& IAPSystemInitialized();
    static Event<>& IAPSystemInitializationFailed();
    static Event<const platform::Product&>& PurchaseConfirmed();
    static Event<const platform::Product&, platform::PurchaseFailure>& PurchaseFailed();
    static Event<const platform::Product&>& WalletUpdateFailed();
    static Event<bool>& RestorePurchaseCheckCompleted();

private:
    void OnInstanceCreate() override;

    void OnInitializeFailed(platform::StoreStartFailure reason) override;
    platform::PurchaseProcessing ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) override;
    void OnInitialized(platform::Store& store) override;

    void StartStore();
    Task<> UpdateWalletInternal(platform::Product product);

    IAPCatalogItems iapCatalogItems;
    platform::Store* storeController = nullptr;
    InitializationState initializationState = InitializationState::NotInitialized;
    UpdateWallet updateWalletGetter;
};

}  // namespace quorvex::services
