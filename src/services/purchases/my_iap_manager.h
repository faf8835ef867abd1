#pragma once

#include "core/runtime/singleton_behaviour.h"
#include "services/purchases/iap_catalog_items.h"

namespace quorvex::services {

/// The game's side of purchases: starts the purchasing layer once the device is online, and turns products into goods.
class MyIAPManager final : public core::SingletonBehaviour<MyIAPManager> {
public:
    static constexpr float kMoneyMultiplier = 1.1f;

    MyIAPManager() : SingletonBehaviour({.duplicateDestroysNode = true}) {}

    /// Grants a transaction once, however often it is delivered, and answers whether the goods are on the disk.
    /// It waits until there is a HUD for them to fly to.
    static Task<bool> ApplyProduct(IAPCatalogItemInfo item, platform::Product product);

private:
    void OnStart() override;
};

}  // namespace quorvex::services
