#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "services/purchases/iap_catalog_items.h"

namespace quorvex::devtools::purchase_sample {

/// What one purchase adds to the backend's wallet.
struct WalletChangePayload {
    /// Nothing for a product that lists a wallet item twice, or a subscription that the store gave no expiry.
    static std::optional<WalletChangePayload> For(const services::IAPCatalogItemInfo& item,
                                                  const platform::Product& product);

    std::map<std::string, std::int64_t> changeSet;
    std::map<std::string, std::string> metadata;
};

}  // namespace quorvex::devtools::purchase_sample
