#pragma once

#include <concepts>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace quorvex::platform {

/// Keeps members in the order in which they were written.
using OrderedJson = nlohmann::ordered_json;

/// For text from outside. Throws when it is not JSON, or nests so deep that walking it could overflow the stack.
OrderedJson ParseJson(std::string_view text);

/// A missing file is an empty object. Throws when the file cannot be read or holds anything but an object.
OrderedJson ReadJsonObjectFile(const std::filesystem::path& file);

/// Throws unless the value is an object.
const OrderedJson& RequireObject(const OrderedJson& json);

/// Like `get`, but it throws where that would quietly make an integer of a fraction, a flag or too large a number.
template <typename T>
T JsonAs(const OrderedJson& json) {
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<T>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
        if (!fits) throw std::runtime_error("expected a whole number in range, but found " + json.dump());
    }
    return json.get<T>();
}

/// Leaves the field alone when the object lacks the member, or holds null for it.
template <typename T>
void ReadJsonMember(const OrderedJson& object, const char* name, T& field) {
    const auto member = RequireObject(object).find(name);
    if (member != object.end() && !member->is_null()) field = JsonAs<T>(*member);
}

}  // namespace quorvex::platform
