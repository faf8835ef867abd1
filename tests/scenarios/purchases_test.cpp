/*
 * Buys through the sandbox store, or hands a catalog item straight to the manager, and compares
 * what the player holds before and after. The baseline is a snapshot taken before the purchases,
 * so the player's starting goods need not be zero. Faults of the store are switched on in
 * sandbox.json before the game starts. Perks that run out are not in the snapshot and are checked
 * separately, as minutes left.
 */
#include "core/player/player_data.h"
#include "level_ui/hud/money_indicator.h"
#include "level_ui/hud/timed_perk.h"
#include "scenarios/scenario.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/my_iap_manager.h"

namespace quorvex::test {
namespace {

using core::PlayerData;
using services::IAPManager;
using BoosterType = core::Booster::BoosterType;

/// What purchases can add to.
struct Goods {
    std::int64_t gems = 0;
    int boosters = 0;
    bool adsRemoved = false;

    // Booster counts are summed over all types, so two snapshots can be equal although the mix of
    // types differs.
    static Goods Held() {
        const auto& record = PlayerData::EncryptedDataContainerInstance();
        Goods goods{.gems = record.Gem.Amount(), .adsRemoved = record.AdsRemoved()};
        for (const auto& [type, booster] : PlayerData::OwnedBoosters()) goods.boosters += booster.ownedCount;
        return goods;
    }

    // From 100 gems and 2 boosters this gives 600 and 11. The ad flag passes through unchanged.
    Goods WithSpecialOffer() const { return {gems + 500, boosters + 9, adsRemoved}; }
    bool operator==(const Goods&) const = default;
};

// The item and the id are taken by value, so they live in the coroutine while it is suspended.
// `granted` must outlive the task, and stays empty until the grant has been decided.
Task<> Deliver(services::IAPCatalogItemInfo item, std::string transactionId, std::optional<bool>* granted) {
    *granted = co_await services::MyIAPManager::ApplyProduct(std::move(item), {.transactionId = transactionId});
}

// Rounding to the nearest minute absorbs the seconds a test spends: 59 min 40 s still counts as
// 60, but 59 min 20 s as 59.
int MinutesLeft(std::string_view key) {
    return static_cast<int>(std::chrono::round<std::chrono::minutes>(level_ui::TimedPerk(key).TimeLeft()).count());
}

class Purchases : public Scenario {
protected:
    void StartToStore() {
        StartToMenu();
        WaitFor("the store", IAPManager::StoreController);
        Wait(1);
    }

    void Buy(std::string productId) {
        IAPManager::StoreController()->InitiatePurchase(std::move(productId));
        Tap("SandboxPurchase/confirmButton");
        Wait(1);
    }
};

TEST_F(Purchases, AKillBetweenGrantAndConfirmationNeitherLosesNorDoublesTheGoods) {
    folder.Write("sandbox.json", R"({"store": {"losesConfirmations": true}})");
    StartToStore();
    const Goods paidFor = Goods::Held().WithSpecialOffer();

    // What a kill would leave: the frame has not ended, no gem has landed, and the store has heard nothing.
    const TempDir atKill;
    // A plain copy throws on a file that already exists, so this handler suits a run with a single
    // confirmation.
    IAPManager::PurchaseConfirmed().Subscribe(App().lifetime,
                                              [&] { std::filesystem::copy(folder.Path(), atKill.Path()); });
    Buy("special_offer");
    Quit();

    // The fixture's own folder is left behind here; both the check of the save and the second run
    // use the copy.
    options.host.dataDir = atKill.Path();
    // Read without scenes, so the goods must already be in the save and cannot come from a second
    // delivery.
    Prepare([&] { EXPECT_EQ(Goods::Held(), paidFor); });
    // The copy brought the fault along. Without it the second run can confirm the purchase, as the
    // last check requires.
    std::filesystem::remove(atKill / "sandbox.json");
    StartToStore();
    EXPECT_EQ(Goods::Held(), paidFor);
    EXPECT_EQ(MinutesLeft("unlimited_life_expire"), 60);
    EXPECT_THAT(atKill.Read("sandbox_store.json"), testing::HasSubstr(R"("confirmed": true)"));
    // The copy is a local folder that goes at the end of this test, before the fixture's
    // destructor would quit the game running on it.
    Quit();
}

TEST_F(Purchases, WhatWasPaidForButNeverDeliveredArrivesOnceTheNextRunIsOnline) {
    folder.Write("sandbox.json", R"({"store": {"holdsDeliveries": true, "servicesFail": true}})");
    StartToStore();
    Goods expected = Goods::Held();
    for (const char* product : {"special_offer", "remove_ads", "money_multiplier", "money_multiplier"}) Buy(product);

    // Takes effect at the next start, which must not wait for a store that cannot come up.
    options.online = false;
    Start();
    Wait(10);
    EXPECT_EQ(IAPManager::IAPInitializationState(), IAPManager::InitializationState::NotInitialized);
    EXPECT_EQ(Goods::Held(), expected);

    Game().SetOnline(true);
    Wait(6);
    expected.adsRemoved = true;
    EXPECT_EQ(Goods::Held(), expected.WithSpecialOffer());
    EXPECT_FLOAT_EQ(level_ui::MoneyIndicator::CurrentMoneyMultiplier(), 1.1f);
    // The two purchases add up in time, one day each, while the factor above stays at 1.1.
    EXPECT_EQ(MinutesLeft(level_ui::MoneyIndicator::MONEY_MULT_EXPIRE_DATE_SAVE_KEY), 2 * 24 * 60);
}

TEST_F(Purchases, EachWalletItemGrantsItsOwnGoodsAndATransactionDeliveredTwiceGrantsThemOnce) {
    StartToMenu();
    const auto& record = PlayerData::EncryptedDataContainerInstance();
    const Goods before = Goods::Held();
    const std::int64_t money = record.Money.Amount();
    std::vector<BoosterType> boostersAdded;
    for (auto& [type, booster] : PlayerData::OwnedBoosters()) {
        // The type is captured by value because the loop variable moves on, the list by reference
        // because the checks below read it.
        booster.OnAmountChanged.Subscribe(App().lifetime, [&boostersAdded, type] { boostersAdded.push_back(type); });
    }
    const services::IAPCatalogItemInfo everything{
        .productCatalogItem = {"everything"},
        .walletItemsToAdd = {{"playPass"},
                             {"vip"},
                             {"removeAds"},
                             {.itemId = "gem", .amountToAdd = 500},
                             {.itemId = "money", .amountToAdd = 1000},
                             {.itemId = "booster", .amountToAdd = 2},
                             {.itemId = "moneyMultiplier", .amountToAdd = 60},
                             {.itemId = "unlimitedLife", .amountToAdd = 30},
                             {.itemId = "lottery", .amountToAdd = 7}},
    };

    // Both rounds use the same transaction id, so the expectations are the same in each: the
    // second must report success and change nothing.
    for (int delivery = 1; delivery <= 2; ++delivery) {
        std::optional<bool> granted;
        StartTask(App().lifetime, Deliver(everything, "T1", &granted));
        // The task writes into a local of this round, so it has to be finished before the round
        // ends.
        Wait(3);
        EXPECT_EQ(granted, true) << "an unknown item must not hold back the confirmation";
        EXPECT_TRUE(record.IsPlayPass() && record.IsVIP() && record.AdsRemoved());
        // The booster item adds 2 to each of three types, 6 in total.
        EXPECT_EQ(Goods::Held(), (Goods{before.gems + 500, before.boosters + 3 * 2, true}));
        EXPECT_EQ(record.Money.Amount(), money + 1000);
        EXPECT_THAT(boostersAdded, testing::ElementsAre(BoosterType::Hint, BoosterType::FreeGuess, BoosterType::Time));
        EXPECT_FLOAT_EQ(level_ui::MoneyIndicator::CurrentMoneyMultiplier(), services::MyIAPManager::kMoneyMultiplier);
        EXPECT_EQ(MinutesLeft(level_ui::MoneyIndicator::MONEY_MULT_EXPIRE_DATE_SAVE_KEY), 60) << delivery;
        EXPECT_EQ(MinutesLeft("unlimited_life_expire"), 30) << delivery;
    }
}

}  // namespace
}  // namespace quorvex::test
