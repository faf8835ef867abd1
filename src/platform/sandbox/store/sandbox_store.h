#pragma once

#include <map>

#include "engine/async/task.h"
#include "platform/sandbox/sandbox_memory.h"
#include "platform/sandbox/sandbox_presenter.h"
#include "platform/store/store.h"

namespace quorvex::platform {

/// A store in which no money moves. It sells what `data/sandbox_prices.json` lists, on a sheet that the player
/// confirms or closes, and keeps its books in `sandbox_store.json`.
/// Settings under "store": `startFails`, `unlisted` (product ids), `declinesPurchases`, `holdsDeliveries` (until the
/// next start), `losesConfirmations`, `restoresOnRequest`, `restoreFails`.
class SandboxStore final : public Store, public engine::Object {
public:
    void Initialize(std::vector<ProductDefinition> products, StoreListener& storeListener,
                    engine::Object& owner) override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    bool RestoresOnRequest() const override;
    void RestoreTransactions(RestoreCallback finished) override;

private:
    struct Offer {
        Product product;
        SandboxWords title;
    };

    struct Purchase {
        std::string productId, transactionId;
        /// In seconds since 1970.
        std::int64_t time = 0;
        bool confirmed = false;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE(Purchase, productId, transactionId, time, confirmed)
    };

    engine::Task<> Start(std::vector<ProductDefinition> products);
    engine::Task<> Sell(std::string productId);
    engine::Task<std::optional<PurchaseFailure>> TakePayment(std::string productId);
    engine::Task<> Restore(RestoreCallback finished);

    void ListOffers(const std::vector<ProductDefinition>& products);
    bool Book(const std::string& productId);
    bool IsOwned(const Purchase& purchase) const;
    void ReopenOwnedPurchases(bool (*isWanted)(const std::string& productId));
    void DeliverUnconfirmed();
    void Deliver(const Purchase& purchase);
    Product Receipt(const Purchase& purchase) const;

    SandboxMemory memory{"sandbox_store.json"};
    std::vector<Purchase> purchases;
    std::map<std::string, Offer, std::less<>> offers;
    StoreListener* listener = nullptr;
    engine::Handle<engine::Object> listenerOwner;
    bool selling = false;
};

}  // namespace quorvex::platform
