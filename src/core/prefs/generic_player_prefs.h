/*
 * Gives one Get and one Set for every supported type. Overload resolution picks the Read or Write
 * that fits a single value, while arrays are turned into a JSON text first and stored as a string.
 * An unsupported type is refused at compile time.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace quorvex::core {

using Vector3 = glm::vec3;

// The match is exact: double or long is refused, not converted.
template <typename T>
concept PreferenceValue = std::same_as<T, std::string> || std::same_as<T, int> || std::same_as<T, float> ||
                          std::same_as<T, bool> || std::same_as<T, Vector3>;

/// Typed access to the preference store. A flag is stored as 0 or 1, a vector as "(1.00, 2.00, 3.00)" and an array as
/// `{"values":["1","2"]}`. Reading a vector or an array that is stored in another form throws.
class GenericPlayerPrefs {
public:
    template <typename T>
    static T Get(std::string_view key, const T& defaultValue) {
        // T is unconstrained, so a type with no better overload lands here and gets the
        // assertion's message. A vector of double does too, as the array overload does not accept
        // it.
        RequireSupported<T>();
        return Read(key, defaultValue);
    }

    template <typename T>
    static void Set(std::string_view key, const T& value) {
        RequireSupported<T>();
        Write(key, value);
    }

    static std::string Get(std::string_view key, const char* defaultValue) {
        // The std::string is spelled out because a bare const char* would rather convert to bool
        // than to a string, and the flag overload would be taken.
        return Read(key, std::string(defaultValue));
    }
    static void Set(std::string_view key, const char* value) { Write(key, std::string(value)); }

    template <PreferenceValue T>
    static std::vector<T> Get(std::string_view key, const std::vector<T>& defaultValues) {
        const std::string json = Get(key, "");
        // Empty text stands for a missing entry. An array saved with no elements is {"values":[]},
        // which is not empty text, so it reads back as an empty array and not as the defaults.
        if (json.empty()) return defaultValues;
        std::vector<T> values;
        // The loop keeps the temporary object alive for as long as it walks its member. One
        // element that fails to parse throws away the whole array.
        for (const std::string& text : SerializedStrArray::FromJson(json).values) values.push_back(FromText<T>(text));
        return values;
    }

    template <PreferenceValue T>
    static void Set(std::string_view key, const std::vector<T>& values) {
        Write(key, ToJsonFromArray(values));
    }

    // Each element becomes a string first: true and false give {"values":["True","False"]}.
    template <PreferenceValue T>
    static std::string ToJsonFromArray(const std::vector<T>& values) {
        SerializedStrArray array;
        for (const T& value : values) array.values.push_back(ToText(value));
        return array.ToJson();
    }

    template <PreferenceValue T>
    static std::string ToText(const T& value);

    /// The parentheses are optional.
    static Vector3 StringToVector3(std::string_view text);

private:
    // Holding strings gives arrays of all element types the same JSON form.
    struct SerializedStrArray {
        std::vector<std::string> values;

        static SerializedStrArray FromJson(std::string_view json);
        std::string ToJson() const;
    };

    template <typename T>
    static constexpr void RequireSupported() {
        static_assert(PreferenceValue<T>, "Not supported type: see PreferenceValue");
    }

    static std::string Read(std::string_view key, const std::string& defaultValue);
    static int Read(std::string_view key, int defaultValue);
    static float Read(std::string_view key, float defaultValue);
    static bool Read(std::string_view key, bool defaultValue);
    static Vector3 Read(std::string_view key, Vector3 defaultValue);

    static void Write(std::string_view key, const std::string& value);
    static void Write(std::string_view key, int value);
    static void Write(std::string_view key, float value);
    static void Write(std::string_view key, bool value);
    static void Write(std::string_view key, Vector3 value);

    template <PreferenceValue T>
    static T FromText(std::string_view text);
};

}  // namespace quorvex::core
