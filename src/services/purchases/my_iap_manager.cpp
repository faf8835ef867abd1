/*
 * Starts purchasing and turns bought products into what the player owns. OnStart runs a task that
 * brings up the services layer, waits for a connection and hands ApplyProduct to IAPManager, which
 * calls it for purchases found in the catalogue. ApplyProduct applies entitlements on every
 * delivery but goods once per transaction, and its result decides whether the purchase is
 * confirmed.
 */
#include "services/purchases/my_iap_manager.h"

#include "core/connectivity/internet_connection_checker.h"
#include "core/player/player_data.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"
#include "level_ui/hud/money_indicator.h"
#include "platform/store/services_layer.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/services_initializer.h"

namespace quorvex::services {
namespace {

using WalletItem = IAPCatalogItemInfo::WalletItem;
using core::PlayerData;
using level_ui::CurrencyAnimator;

constexpr int kFlyingUnits = 5;
constexpr Vec2 kFlightStart{0.5f, 0.25f};

Task<> StartPurchasing() {
    // InitAsync logs an error for a layer that is already initialized, so it is called only when
    // nothing was started.
    if (Service<platform::ServicesLayer>().CurrentState() == platform::ServicesLayer::State::Uninitialized) {
        co_await ServicesInitializer::InitAsync();
    }
    co_await WaitUntil(core::InternetConnectionChecker::InternetConnectionON);
    IAPManager::Init(MyIAPManager::ApplyProduct);
}

// Setting a flag twice changes nothing, so this may run on each delivery. Ids of goods fall
// through here, as entitlement ids do in GrantGoods.
void GrantEntitlement(std::string_view itemId) {
    auto& record = PlayerData::EncryptedDataContainerInstance();
    if (itemId == "playPass") {
        record.SetIsPlayPass(true);
    } else if (itemId == "vip") {
        record.SetIsVIP(true);
    } else if (itemId == "removeAds") {
        LogInfo("==> Remove Ads State: True");
        record.SetAdsRemoved(true);
    }
}

void GrantGoods(std::string_view itemId, int amount) {
    const Vec2 start = App().screen.Stage().At(kFlightStart);
    if (itemId == "gem") {
        // The division is in whole numbers: 100 gives 20 and 12 gives 2.
        CurrencyAnimator::AnimateGem(amount, amount / kFlyingUnits, start);
    } else if (itemId == "money") {
        CurrencyAnimator::AnimateMoney(amount, amount / kFlyingUnits, start);
    } else if (itemId == "booster") {
        using enum core::Booster::BoosterType;
        // Each of the three types gets the full amount, so 2 adds six boosters.
        for (const auto type : {Hint, FreeGuess, Time}) PlayerData::OwnedBoosters().at(type).AddBooster(amount);
    } else if (itemId == "moneyMultiplier") {
        level_ui::MoneyIndicator::GiveMoneyMultiplierItemExpireDate(MyIAPManager::kMoneyMultiplier, amount);
    } else if (itemId == "unlimitedLife") {
        level_ui::Hud::GiveUnlimitedLife(amount);
    }
}

}  // namespace

void MyIAPManager::OnStart() {
    StartTask(StartPurchasing());
}

Task<bool> MyIAPManager::ApplyProduct(IAPCatalogItemInfo item, platform::Product product) {
    // A purchase left over from the last run arrives during the splash, where the player would not see it.
    co_await WaitUntil(level_ui::Hud::IsInstanceAlive);

    const std::string grantedKey = "purchase_granted_" + product.transactionId;
    // Read once before the loop, so that all items of a new transaction are granted; the key is
    // set only after them.
    const bool grantedBefore = App().preferences.HasKey(grantedKey);
    LogWarning("==> Here is the products on purchase: {}", product.id);
    for (const auto& [itemId, type, amount] : item.walletItemsToAdd) {
        LogWarning("==> Product item ID: {} - ProductType: {} - AmountToAdd: {}", itemId, NameOf(type), amount);
        GrantEntitlement(itemId);  // Every time, since that is how a restore brings one back.
        if (!grantedBefore) GrantGoods(itemId, amount);
    }

    // The goods and the mark reach the disk in one transaction, so a kill leaves both or neither.
    App().preferences.SetInt(grantedKey, 1);
    PlayerData::EncryptedSaveLoadManager::SavePlayerData();
    // False leaves the purchase unconfirmed. If it is delivered again after a successful write,
    // the mark skips the goods and the purchase can still be confirmed.
    co_return App().preferences.Flush();
}

}  // namespace quorvex::services
