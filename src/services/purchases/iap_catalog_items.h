#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/store.h"

namespace quorvex::services {

/// One product of the store and what it grants.
struct IAPCatalogItemInfo {
    struct WalletItem {
        std::string itemId;
        platform::ProductType productType = platform::ProductType::Consumable;
        /// An amount, a count or minutes, depending on the item.
        int amountToAdd = 1;
    };

    platform::ProductDefinition productCatalogItem;
    /// In the order in which they are granted.
    std::vector<WalletItem> walletItemsToAdd;
};

/// Everything that is for sale.
class IAPCatalogItems {
public:
    /// Throws when two products share an id.
    explicit IAPCatalogItems(std::vector<IAPCatalogItemInfo> infos);
    /// Throws, naming the asset, when it is not a list of products.
    static IAPCatalogItems Load(std::string_view asset = "data/products.json");

    const std::vector<IAPCatalogItemInfo>& IAPCatalogItemInfos() const { return items; }
    /// Null for an unknown id.
    const IAPCatalogItemInfo* Find(std::string_view productId) const;

private:
    std::vector<IAPCatalogItemInfo> items;
};

}  // namespace quorvex::services
