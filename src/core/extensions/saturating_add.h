#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace quorvex::core {

/// Stops at the ends of the type. For counters that come from a save or a server, and so may hold anything.
template <std::signed_integral T>
constexpr T SaturatingAdd(T value, std::type_identity_t<T> change) {
    using Limits = std::numeric_limits<T>;
    if (change > 0 && value > Limits::max() - change) return Limits::max();
    if (change < 0 && value < Limits::min() - change) return Limits::min();
    return value + change;
}

}  // namespace quorvex::core
