#pragma once

#include <string_view>
#include <utility>

#include "core/player/encrypted_data_container.h"
#include "core/save/player_prefs_extensions.h"

namespace quorvex::core {

/// Moves the player's record, and single values, to and from the encrypted store.
class EncryptedSaveLoadManager {
public:
    static constexpr std::string_view ENCRYPRED_DATA_PLAYER_PREFS_SAVE_KEY = "playerDataSafe";

    /// The stored record, or a new one. An entry that is there but unreadable, of whatever type, or that lacks an
    /// amount or holds a negative one, is first copied as it is to the plain key "playerDataSafe.unreadable.N", where
    /// the next save cannot overwrite it.
    static EncryptedDataContainer LoadPlayerData();
    /// Also raises the data version.
    static void SavePlayerData();

    /// Whether the entry existed, and its value. A missing one is stored as the default; an unreadable one is zero.
    template <typename T>
    static std::pair<bool, T> LoadSingleDataEncrypted(const PlayerPrefsExtensions::Key& key, T defaultValue) {
        if (App().preferences.HasKey(key.Secure())) return {true, PlayerPrefsExtensions::GetOrZero<T>(key)};
        SaveSingleDataEncrypted(key, defaultValue);
        return {false, std::move(defaultValue)};
    }

    template <typename T>
    static void SaveSingleDataEncrypted(const PlayerPrefsExtensions::Key& key, const T& value) {
        PlayerPrefsExtensions::SetToPlayerPrefs(value, key);
    }
};

}  // namespace quorvex::core
