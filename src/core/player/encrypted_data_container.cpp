/*
 * Changes the player's record, announces the changes through events, and turns the record into
 * JSON and back. Both directions walk the one list in ForEachStored, so a member added there is
 * written and read alike. On reading, the type of the field picks the ReadStored overload, which
 * decides what a missing member means.
 */
#include "core/player/encrypted_data_container.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/player/encrypted_save_load_manager.h"

namespace quorvex::core {
namespace {

// Stores the value and answers whether it went from false to true. True over true and false over
// true both answer false.
bool Gains(bool& entitlement, bool value) {
    return !std::exchange(entitlement, value) && value;
}

// Serves the fields that have no overload of their own, here the flags, the bools and the streak
// point. The two below are not templates with a deduced field, so they win for their types.
void ReadStored(const platform::OrderedJson& json, const char* name, auto& field) {
    platform::ReadJsonMember(json, name, field);
}

/// Read as a whole, a list would turn any number into some integer.
void ReadStored(const platform::OrderedJson& json, const char* name, std::set<int>& ids) {
    if (const auto member = json.find(name); member != json.end() && !member->is_null()) {
        ids.clear();
        // A member that is not an array makes get_ref throw.
        for (const auto& id : member->get_ref<const platform::OrderedJson::array_t&>())
            ids.insert(platform::JsonAs<int>(id));
    }
}

/// Every version has written the amounts, so a record without one is damage and not a new player. Members that
/// came later keep their starting values.
void ReadStored(const platform::OrderedJson& json, const char* name, Currency& currency) {
    const auto member = json.find(name);
    if (member == json.end() || member->is_null()) throw std::runtime_error("it is missing");
    member->get_to(currency);
}

}  // namespace

void EncryptedDataContainer::SetAdsRemoved(bool value) {
    if (Gains(adsRemoved, value)) OnAdsRemovedChanged.Raise(true);
}

void EncryptedDataContainer::SetIsVIP(bool value) {
    if (Gains(isVIP, value)) OnIsVIPChanged.Raise();
}

void EncryptedDataContainer::SetIsPlayPass(bool value) {
    if (Gains(isPlayPass, value)) OnIsPlayPassChanged.Raise();
}

void EncryptedDataContainer::SetCurrentStreakPointIdx(int point) {
    // The new point is in place before the event, so a listener that reads the record sees it.
    const int old = std::exchange(currentStreakPoint, point);
    if (old != point) OnCurrentStreakPointChangedEvent.Raise(old, point);
}

void EncryptedDataContainer::ResetPlayerLevelData() {
    playedMainLevelIDs.clear();
    playedBonusLevelIDs.clear();
    // The sets raise no event, so their change would not mark the record as unsaved. Hence the
    // direct save.
    EncryptedSaveLoadManager::SavePlayerData();
}

// The names are the saved format: under a changed name, an old record's amount counts as missing
// and fails the load, while other members fall back to their starting values.
void EncryptedDataContainer::ForEachStored(auto& record, auto visit) {
    visit("adsRemoved", record.adsRemoved);
    visit("isVIP", record.isVIP);
    visit("isPlayPass", record.isPlayPass);
    visit("playedMainLevelIDs", record.playedMainLevelIDs);
    visit("playedBonusLevelIDs", record.playedBonusLevelIDs);
    visit("_currentStreakPoint", record.currentStreakPoint);
    visit("encryptedFlags", record.encryptedFlags);
    visit("Money", record.Money);
    visit("Gem", record.Gem);
    visit("Life", record.Life);
}

void to_json(platform::OrderedJson& json, const EncryptedDataContainer& record) {
    EncryptedDataContainer::ForEachStored(record, [&](const char* name, const auto& field) { json[name] = field; });
}

void from_json(const platform::OrderedJson& json, EncryptedDataContainer& record) {
    platform::RequireObject(json);
    EncryptedDataContainer::ForEachStored(record, [&](const char* name, auto& field) {
        try {
            ReadStored(json, name, field);
        } catch (const std::exception& error) {
            // Puts the member's name before the reason, as in "Gem": it is missing. Members
            // visited earlier have been replaced by then, so a record that failed here is half
            // read and must be dropped.
            throw std::runtime_error(fmt::format("\"{}\": {}", name, error.what()));
        }
    });
}

}  // namespace quorvex::core
