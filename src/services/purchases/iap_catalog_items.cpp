/*
 * Reads the product catalogue from a JSON asset and looks products up by id. Load parses each
 * entry with ReadProduct and passes the list to the constructor, which rejects repeated ids.
 */
#include "services/purchases/iap_catalog_items.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace quorvex::services {
namespace {

// A missing id, type or walletItems throws. In a wallet item only amountToAdd may be left out,
// which then counts as 1.
IAPCatalogItemInfo ReadProduct(const nlohmann::json& product) {
    IAPCatalogItemInfo info{{product.at("id"), platform::ParseProductType(product.at("type").get<std::string>())}};
    for (const auto& item : product.at("walletItems")) {
        info.walletItemsToAdd.push_back({
            .itemId = item.at("itemId"),
            .productType = platform::ParseProductType(item.at("productType").get<std::string>()),
            .amountToAdd = item.value("amountToAdd", 1),
        });
    }
    return info;
}

}  // namespace

IAPCatalogItems::IAPCatalogItems(std::vector<IAPCatalogItemInfo> infos) : items(std::move(infos)) {
    for (const auto& item : items) {
        const std::string& id = item.productCatalogItem.id;
        // Find returns the first match, so a repeat gets another address than its own: in a, b, a
        // the third entry finds the first and throws.
        if (Find(id) != &item) throw std::invalid_argument(fmt::format("The product {} is listed twice", id));
    }
}

IAPCatalogItems IAPCatalogItems::Load(std::string_view asset) {
    try {
        std::vector<IAPCatalogItemInfo> infos;
        for (const auto& product : nlohmann::json::parse(engine::ReadAsset(asset))) {
            infos.push_back(ReadProduct(product));
        }
        // Built inside the try, so that a repeated id is also reported with the asset's name.
        return IAPCatalogItems(std::move(infos));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", asset, error.what()));
    }
}

const IAPCatalogItemInfo* IAPCatalogItems::Find(std::string_view productId) const {
    const auto found =
        std::ranges::find_if(items, [&](const auto& item) { return item.productCatalogItem.id == productId; });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace quorvex::services
