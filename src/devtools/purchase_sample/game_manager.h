#pragma once

#include "services/purchases/iap_manager.h"

namespace quorvex::devtools::purchase_sample {

/// Logs the sample in, and hands the purchasing layer the chosen way of granting. Neither way touches the player's
/// save.
class GameManager final : public Component {
public:
    /// Starts the store, once, and has it grant this way from now on.
    static void Init(services::IAPManager::UpdateWallet function) { services::IAPManager::Init(std::move(function)); }
    /// Grants nothing.
    static Task<bool> RegularUpdateWalletAsync(services::IAPCatalogItemInfo item, platform::Product product);
    /// Records the purchase in the backend's wallet, and reads the wallet back.
    static Task<bool> NakamaUpdateWalletAsync(services::IAPCatalogItemInfo item, platform::Product product);

private:
    void OnCreate() override;
    void OnStart() override;

    services::IAPManager::UpdateWallet updateFunction = RegularUpdateWalletAsync;
};

}  // namespace quorvex::devtools::purchase_sample
