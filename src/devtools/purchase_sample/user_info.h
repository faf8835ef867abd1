#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "platform/backend/backend_records.h"
#include "platform/store/store.h"

namespace quorvex::devtools::purchase_sample {

/// One item of the backend's wallet.
struct ProductInfo {
    std::string Id;
    platform::ProductType ProductType = platform::ProductType::Consumable;
    /// A count, 1 for something owned, or a subscription's expiry in seconds since 1970.
    int Value = 0;
};

using ProductMap = std::map<std::string, ProductInfo>;

/// The items that every wallet has.
struct ProductInfos {
    ProductInfo AdRemove, UnlockAllCharacters, Gem, LifePoint, Vip, Vip2;
};

/// What the sample knows of the player: the account and its wallet.
struct UserInfo {
    explicit UserInfo(const platform::Account& account) { Update(account); }

    void Update(const platform::Account& account);
    /// Keeps its own id and wallet.
    void Update(const UserInfo& other);
    /// Throws when one of the ProductInfos is missing; the map is kept even then.
    void UpdateProductInfos(ProductMap products);

    /// Nothing when the server's text is no date.
    std::optional<std::chrono::local_seconds> CreateTimeLocal() const;
    std::string ToString() const;

    std::string Id, UserName, CreateTime;
    ProductMap ProductInfoDict;
    ProductInfos ReadOnlyProductInfos;
};

}  // namespace quorvex::devtools::purchase_sample
