#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quorvex::engine {

/// The same in every locale. Gives nothing unless the whole text is a number that fits.
template <typename Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace quorvex::engine
