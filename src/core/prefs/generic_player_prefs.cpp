/*
 * Turns preference values into text and back, and passes them to the store. Strings, integers and
 * floats have store calls of their own; a flag travels as an integer and a vector as text. ToText
 * and FromText also serve the elements of arrays, which are kept as strings inside a JSON object.
 */
#include "core/prefs/generic_player_prefs.h"

#include <stdexcept>

#include "core/extensions/text_parsing.h"
#include "engine/engine.h"
#include "platform/json_text.h"

namespace quorvex::core {

template <PreferenceValue T>
std::string GenericPlayerPrefs::ToText(const T& value) {
    if constexpr (std::same_as<T, Vector3>) {
        // Two decimals are kept, so 1.234 is saved as 1.23 and reads back as that.
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
    } else if constexpr (std::same_as<T, bool>) {
        // These words appear in arrays. A flag stored by itself goes through Write as 0 or 1.
        return value ? "True" : "False";
    } else {
        return fmt::to_string(value);
    }
}

template <PreferenceValue T>
T GenericPlayerPrefs::FromText(std::string_view text) {
    if constexpr (std::same_as<T, Vector3>) {
        return StringToVector3(text);
    } else if constexpr (std::same_as<T, bool>) {
        return ParseFlag(text);
    } else if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else {
        return ParseNumber<T>(text);
    }
}

// The bodies are in this source file while the header's array templates call them from elsewhere,
// so each supported type has to be instantiated here or linking fails. For FromText the return
// type tells which T is meant.
template std::string GenericPlayerPrefs::ToText(const std::string&);
template std::string GenericPlayerPrefs::ToText(const int&);
template std::string GenericPlayerPrefs::ToText(const float&);
template std::string GenericPlayerPrefs::ToText(const bool&);
template std::string GenericPlayerPrefs::ToText(const Vector3&);
template std::string GenericPlayerPrefs::FromText(std::string_view);
template int GenericPlayerPrefs::FromText(std::string_view);
template float GenericPlayerPrefs::FromText(std::string_view);
template bool GenericPlayerPrefs::FromText(std::string_view);
template Vector3 GenericPlayerPrefs::FromText(std::string_view);

Vector3 GenericPlayerPrefs::StringToVector3(std::string_view text) {
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    Vector3 vector;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        const std::size_t comma = text.find(',');
        // Without a comma the count is npos, and substr takes all that is left. From "1.00, 2.00,
        // 3.00" the second piece is " 2.00", with its leading space.
        vector[axis] = ParseNumber<float>(text.substr(0, comma));
        // After the last number the text is empty, so a vector with too few numbers hands an empty
        // piece to ParseNumber.
        text = comma == std::string_view::npos ? "" : text.substr(comma + 1);
    }
    return vector;
}

GenericPlayerPrefs::SerializedStrArray GenericPlayerPrefs::SerializedStrArray::FromJson(std::string_view json) {
    // Throws when the object has no "values" or when an element is not a string.
    return {platform::ParseJson(json).at("values").get<std::vector<std::string>>()};
}

std::string GenericPlayerPrefs::SerializedStrArray::ToJson() const {
    return platform::OrderedJson::object({{"values", values}}).dump();
}

std::string GenericPlayerPrefs::Read(std::string_view key, const std::string& defaultValue) {
    return App().preferences.GetString(key, defaultValue);
}

int GenericPlayerPrefs::Read(std::string_view key, int defaultValue) {
    return App().preferences.GetInt(key, defaultValue);
}

float GenericPlayerPrefs::Read(std::string_view key, float defaultValue) {
    return App().preferences.GetFloat(key, defaultValue);
}

bool GenericPlayerPrefs::Read(std::string_view key, bool defaultValue) {
    // The braces pick the integer overload; with a plain bool the method would call itself
    // forever. Only a stored 1 is true, so 2 reads as false.
    return Read(key, int{defaultValue}) == 1;
}

Vector3 GenericPlayerPrefs::Read(std::string_view key, Vector3 defaultValue) {
    // The default takes the same way through text, and so is rounded to two decimals as well.
    return StringToVector3(Read(key, ToText(defaultValue)));
}

void GenericPlayerPrefs::Write(std::string_view key, const std::string& value) {
    App().preferences.SetString(key, value);
}

void GenericPlayerPrefs::Write(std::string_view key, int value) {
    App().preferences.SetInt(key, value);
}

void GenericPlayerPrefs::Write(std::string_view key, float value) {
    App().preferences.SetFloat(key, value);
}

void GenericPlayerPrefs::Write(std::string_view key, bool value) {
    Write(key, int{value});
}

void GenericPlayerPrefs::Write(std::string_view key, Vector3 value) {
    Write(key, ToText(value));
}

}  // namespace quorvex::core
