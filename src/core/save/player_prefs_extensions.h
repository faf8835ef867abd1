#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/save/serialization_helper.h"
#include "engine/engine.h"

namespace quorvex::core {

/// The encrypted store: preferences whose keys and values are both in the secure text form. Nothing is cached and
/// every access runs the cipher, so it is not for every frame.
class PlayerPrefsExtensions {
public:
    /// A text, or an enumerator with a `NameOf`.
    struct Key {
        Key(const char* text) : name(text) {}
        Key(std::string_view text) : name(text) {}
        template <typename Enum>
            requires std::is_enum_v<Enum>
        Key(Enum value) : name(NameOf(value)) {}

        /// What the preference store knows the entry by.
        std::string Secure() const { return SerializationExtensions::Serialize(name); }

        std::string name;
    };

    template <typename T>
    static void SetToPlayerPrefs(const T& value, const Key& key) {
        App().preferences.SetString(key.Secure(), SerializationExtensions::Serialize(value));
    }

    /// The default stands for a missing or empty entry. An unreadable one throws.
    template <typename T>
    static T GetFromPlayerPrefs(const Key& key, T defaultValue) {
        const std::string stored = App().preferences.GetString(key.Secure());
        if (stored.empty()) return defaultValue;
        return SerializationExtensions::Deserialize<T>(stored);
    }

    /// A missing entry is zero. So is an unreadable one, which is logged.
    template <typename T>
    static T GetOrZero(const Key& key) {
        try {
            return GetFromPlayerPrefs(key, T{});
        } catch (const std::exception& error) {
            LogError("The saved value \"{}\" is unreadable ({}) and counts as zero.", key.name, error.what());
            return T{};
        }
    }
};

}  // namespace quorvex::core
