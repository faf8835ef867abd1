#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace quorvex::platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailure { Cancelled, Declined, StoreUnreachable, NotForSale, AlreadyOwned, AnotherInProgress };

std::string_view NameOf(ProductType type);
std::string_view NameOf(StoreStartFailure reason);
std::string_view NameOf(PurchaseFailure reason);
/// Throws for a text that names no type.
ProductType ParseProductType(std::string_view name);

/// What the game asks the store to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// A product as the store sells it, and one purchase of it when it has a transaction.
struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    /// The same in every delivery of one purchase.
    std::string transactionId;
    /// Of a bought subscription.
    std::optional<std::chrono::sys_seconds> expiry;
};

/// The price as the shop and the store's own sheet both write it: the currency's code, a blank and the amount with two
/// decimals, such as "USD 1.99", or "USD 1,99" on a device that writes a decimal comma.
std::string PriceText(const Product& product);

enum class PurchaseProcessing { Complete, Pending };

class Store;

/// Hears from the store, always on the main thread.
class StoreListener {
public:
    virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
    /// A purchase that is left pending is delivered again at every start until it is confirmed.
    virtual PurchaseProcessing ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
    virtual void OnInitialized(Store& store) = 0;

protected:
    ~StoreListener() = default;
};

/// The platform's shop for in-app purchases.
class Store {
public:
    using RestoreCallback = std::function<void(bool restored, const std::string& error)>;

    virtual ~Store() = default;

    /// Answers later. The listener is told nothing once `owner` has died.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener& listener,
                            engine::Object& owner) = 0;
    /// Null until the store is ready, and for a product that it does not sell.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string productId) = 0;
    /// Tells the store that the goods have arrived for good.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    /// Some stores hand back what the player owns only when asked; the others do so by themselves.
    virtual bool RestoresOnRequest() const = 0;
    virtual void RestoreTransactions(RestoreCallback finished) = 0;
};

}  // namespace quorvex::platform
