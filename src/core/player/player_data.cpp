/*
 * Loads the record and the booster table on first use and keeps both in one State slot. An event
 * from the record sets a mark, the commit of the frame sees it and calls SavePlayerData, and that
 * clears the mark through NoteRecordSaved.
 */
#include "core/player/player_data.h"

#include "core/config/constants.h"
#include "core/config/firebase_remote_config_values.h"
#include "core/time/stored_date.h"

namespace quorvex::core {
namespace {

/// What the record gains or loses is written before the frame's writes commit, so that a result never lives only in
/// memory: a phone may end the game at any moment. The amounts on display are left out, as they only catch up.
struct State : Object {
    std::optional<EncryptedDataContainer> record;
    std::optional<PlayerData::Boosters> boosters;
    bool unsaved = false;

    void Watch(EncryptedDataContainer& watched) {
        // Takes any arguments, so one lambda fits events that carry none, one or two values.
        const auto note = [this](auto&&...) { unsaved = true; };
        for (Currency* currency : {&watched.Money, &watched.Gem, &watched.Life}) {
            currency->OnCurrencyChanged.Subscribe(*this, note);
        }
        watched.OnCurrentStreakPointChangedEvent.Subscribe(*this, note);
        watched.OnAdsRemovedChanged.Subscribe(*this, note);
        watched.OnIsVIPChanged.Subscribe(*this, note);
        watched.OnIsPlayPassChanged.Subscribe(*this, note);
        App().committing.Subscribe(*this, [this] {
            // However many changes a frame brings, they cost one write here, as saving clears the
            // mark.
            if (unsaved) EncryptedSaveLoadManager::SavePlayerData();
        });
    }
};

}  // namespace

EncryptedDataContainer& PlayerData::EncryptedDataContainerInstance() {
    State& state = Slot<State>();
    // The record is watched after it has been loaded and put in its final place, so nothing done
    // while loading marks it as unsaved. Loading must not call this method, since the slot is
    // still empty then.
    if (!state.record) state.Watch(state.record.emplace(EncryptedSaveLoadManager::LoadPlayerData()));
    return *state.record;
}

void PlayerData::NoteRecordSaved() {
    Slot<State>().unsaved = false;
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
        // The booster's name is the preference key, so a new name would lose the stored count. The
        // initial amount is returned for a missing entry, not written.
        const int owned = App().preferences.GetInt(NameOf(type), Constants::INITIAL_BOOSTER_AMOUNT);
        // The first type is the key of the map, the second goes to the booster's constructor.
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
    // Rounded down to whole seconds, the substitute is not later than the present: 12:00:05.9
    // gives 12:00:05.
    return LoadStoredDate(key).value_or(std::chrono::floor<std::chrono::seconds>(App().clock.UtcNow()));
}

}  // namespace quorvex::core
