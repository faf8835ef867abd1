/*
 * Turns a purchase and its catalogue entry into the amounts that the wallet is sent.
 */
#include "devtools/purchase_sample/wallet_change_payload.h"

namespace quorvex::devtools::purchase_sample {

using platform::ProductType;

std::optional<WalletChangePayload> WalletChangePayload::For(const services::IAPCatalogItemInfo& item,
                                                            const platform::Product& product) {
    constexpr auto kSubscriptionMark = "2";
    WalletChangePayload change{.metadata = {{"source", "in_app_purchase"}}};
    for (const auto& [itemId, itemType, amountToAdd] : item.walletItemsToAdd) {
        // A consumable listed with 250 adds 250; another type counts as 1, whatever amount is
        // listed.
        std::int64_t amount = itemType == ProductType::Consumable ? amountToAdd : 1;
        if (product.type == ProductType::Subscription && itemType == ProductType::Subscription) {
            if (!product.expiry) return std::nullopt;
            // An absolute moment, not a length to add. A subscription item inside a product of
            // another type skips this and stays at 1.
            amount = product.expiry->time_since_epoch().count();
            change.metadata[itemId] = kSubscriptionMark;
        }
        if (!change.changeSet.emplace(itemId, amount).second) return std::nullopt;
    }
    return change;
}

}  // namespace quorvex::devtools::purchase_sample
