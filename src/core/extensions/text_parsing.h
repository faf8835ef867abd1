#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/number_text.h"

namespace quorvex::core {

constexpr std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The same in every locale. Throws unless the whole text, less the blanks around it, is a number that fits.
template <typename Number>
Number ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (const auto number = engine::ToNumber<Number>(text)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number of the right kind", text));
}

inline bool ParseFlag(std::string_view text) {
    text = TrimBlanks(text);
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", text));
}

}  // namespace quorvex::core
