#include "core/player/encrypted_save_load_manager.h"

#include "core/config/constants.h"
#include "core/player/player_data.h"

namespace quorvex::core {
namespace {

constexpr std::string_view kRecordKey = EncryptedSaveLoadManager::ENCRYPRED_DATA_PLAYER_PREFS_SAVE_KEY;

/// Gives the key that now holds the entry, as it was stored. Entries set aside earlier stay.
std::string SetAside(const SqliteValue& unreadable) {
    PreferenceStore& preferences = App().preferences;
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}.unreadable.{}", kRecordKey, number);
        if (const auto held = preferences.GetValue(key); held && *held != unreadable) continue;
        preferences.SetValue(key, unreadable);
        return key;
    }
}

/// A record is written as text and never empty, so an entry of anything else is damage, not a new player.
const std::string& RecordText(const SqliteValue& stored) {
    if (const auto* text = std::get_if<std::string>(&stored); text && !text->empty()) return *text;
    if (std::holds_alternative<std::string>(stored)) throw std::runtime_error("it is empty");
    if (std::holds_alternative<std::int64_t>(stored)) throw std::runtime_error("it is a whole number, not text");
    if (std::holds_alternative<double>(stored)) throw std::runtime_error("it is a real number, not text");
    if (std::holds_alternative<SqliteBlob>(stored)) throw std::runtime_error("it is bytes, not text");
    throw std::runtime_error("it is NULL");
}

EncryptedDataContainer NewRecord() {
    return {Constants::INITIAL_MONEY(), Constants::INITIAL_GEM(), Constants::INITIAL_LIVES()};
}

}  // namespace

EncryptedDataContainer EncryptedSaveLoadManager::LoadPlayerData() {
    LogInfo("=====> ENCRYPTED DATA LOADING");
    const auto stored = App().preferences.GetValue(PlayerPrefsExtensions::Key(kRecordKey).Secure());
    if (!stored) {
        LogInfo("======> NO SAVED DATA. CREATED NEW ONE");
        // A save that was set aside whole held a record too.
        if (App().preferences.StartedAfresh()) AccountRestore::Request();
        return NewRecord();
    }

    try {
        auto record = SerializationExtensions::Deserialize<EncryptedDataContainer>(RecordText(*stored));
        // A record saved in the middle of a flight shows less than it holds, and nothing is in flight now.
        for (Currency* currency : {&record.Money, &record.Gem, &record.Life}) currency->EqualizeFakeToReal();
        LogInfo("=====> ENCRYPTED DATA LOADED");
        return record;
    } catch (const std::exception& error) {
        LogError("The saved player record is unreadable ({}). It is kept under the key \"{}\", and a new one begins.",
                 error.what(), SetAside(*stored));
        // Whatever the versions say, the account's copy is worth more than a new record.
        AccountRestore::Request();
        return NewRecord();
    }
}

void EncryptedSaveLoadManager::SavePlayerData() {
    PlayerPrefsExtensions::SetToPlayerPrefs(PlayerData::EncryptedDataContainerInstance(), kRecordKey);
    PlayerData::NoteRecordSaved();
    DataVersion::Increase();
    LogInfo("=====> ENCRYPTED DATA SAVED");
}

}  // namespace quorvex::core
