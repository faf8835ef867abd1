/*
 * Turns the store's enum values into names and writes a product's price as text. Parsing searches
 * through NameOf, so the name of a product type parses back to that type.
 */
#include "platform/store/store.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/engine.h"
#include "platform/device.h"

namespace quorvex::platform {

std::string_view NameOf(ProductType type) {
    // In the order of the enum's values, which index it; at() throws for a value past the end.
    constexpr std::array kNames{"Consumable", "NonConsumable", "Subscription"};
    return kNames.at(static_cast<std::size_t>(type));
}

std::string_view NameOf(StoreStartFailure reason) {
    constexpr std::array kNames{"PurchasingUnavailable", "NoProductsAvailable"};
    return kNames.at(static_cast<std::size_t>(reason));
}

std::string_view NameOf(PurchaseFailure reason) {
    constexpr std::array kNames{"Cancelled",  "Declined",     "StoreUnreachable",
                                "NotForSale", "AlreadyOwned", "AnotherInProgress"};
    return kNames.at(static_cast<std::size_t>(reason));
}

std::string PriceText(const Product& product) {
    std::string price = fmt::format("{} {:.2f}", product.isoCurrencyCode, product.localizedPrice);
    // The format above writes a point whatever the language, so "TRY 1234.50" leaves here as "TRY
    // 1234,50".
    if (Service<Device>().Language() == "tr") std::ranges::replace(price, '.', ',');
    return price;
}

ProductType ParseProductType(std::string_view name) {
    for (const auto type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        if (NameOf(type) == name) return type;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a product type", name));
}

}  // namespace quorvex::platform
