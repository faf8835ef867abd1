#include "core/player/player_data.h"

#include "core/config/constants.h"
#include "core/config/firebase_remote_config_values.h"
#include "core/time/stored_date.h"

namespace quorvex::core {
namespace {

struct State {
    std::optional<EncryptedDataContainer> record;
    std::optional<PlayerData::Boosters> boosters;
};

}  // namespace

EncryptedDataContainer& PlayerData::EncryptedDataContainerInstance() {
    auto& record = Slot<State>().record;
    if (!record) record = EncryptedSaveLoadManager::LoadPlayerData();
    return *record;
}

PlayerData::Boosters& PlayerData::OwnedBoosters() {
    auto& boosters = Slot<State>().boosters;
    if (!boosters) boosters = LoadBoostersData();
    return *boosters;
}

PlayerData::Boosters PlayerData::LoadBoostersData() {
    using enum Booster::BoosterType;
    const BoosterValues& prices = FirebaseRemoteConfigValues::BoosterValues();
    Boosters boosters;
    const auto add = [&](Booster::BoosterType type, int priceOfOne, int priceOfThree) {
        const int owned = App().preferences.GetInt(NameOf(type), Constants::INITIAL_BOOSTER_AMOUNT);
        boosters.try_emplace(type, type, priceOfOne, priceOfThree, owned);
    };
    add(Hint, prices.HAMMER_BOOSTER_1x_COST, prices.HAMMER_BOOSTER_3x_COST);
    add(Time, prices.SC_BOOSTER_1x_COST, prices.SC_BOOSTER_3x_COST);
    add(FreeGuess, prices.LS_BOOSTER_1x_COST, prices.LS_BOOSTER_3x_COST);
    return boosters;
}

void PlayerData::SaveBoosterData(Booster::BoosterType type, int amount) {
    App().preferences.SetInt(NameOf(type), amount);
    DataVersion::Increase();
}

UtcTime PlayerData::GetExpireDate(std::string_view key) {
    return LoadStoredDate(key).value_or(std::chrono::floor<std::chrono::seconds>(App().clock.UtcNow()));
}

}  // namespace quorvex::core
