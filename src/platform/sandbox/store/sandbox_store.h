#pragma once

#include <map>
#include <set>

#include "engine/async/task.h"
#include "platform/sandbox/sandbox_memory.h"
#include "platform/store/store.h"

namespace quorvex::platform {

/// A store in which no money moves. It sells what `data/sandbox_prices.json` lists, on a sheet that the player
/// confirms or closes, and keeps its books in `sandbox_store.json`.
class SandboxStore final : public Store, public engine::Object {
public:
    struct Settings {
        bool startFails = false;
        /// Products that it leaves out of its list.
        std::set<std::string> unlisted;
        bool declinesPurchases = false;
        /// A purchase goes through, but the game hears of it only at its next start.
        bool holdsDeliveries = false;
        /// Confirmations do not arrive, so purchases are delivered again.
        bool losesConfirmations = false;
        bool restoresOnRequest = false, restoreFails = false;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, startFails, unlisted, declinesPurchases, holdsDeliveries,
                                                    losesConfirmations, restoresOnRequest, restoreFails)
    };

    explicit SandboxStore(Settings chosen) : settings(std::move(chosen)) {}

    void Initialize(std::vector<ProductDefinition> products, StoreListener& storeListener,
                    engine::Object& owner) override;
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    bool RestoresOnRequest() const override { return settings.restoresOnRequest; }
    void RestoreTransactions(RestoreCallback finished) override;

private:
    struct Offer {
        Product product;
        std::string title;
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
    void ReopenOwnedPurchases();
    void DeliverUnconfirmed();
    void Deliver(const Purchase& purchase);
    Product Receipt(const Purchase& purchase) const;

    Settings settings;
    SandboxMemory memory{"sandbox_store.json"};
    std::vector<Purchase> purchases;
    std::map<std::string, Offer, std::less<>> offers;
    StoreListener* listener = nullptr;
    engine::Handle<engine::Object> listenerOwner;
    bool selling = false;
};

}  // namespace quorvex::platform
