#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace quorvex::core {

/// Amounts and counters stop at the ends of their type and never wrap: they come from a save, a server or the remote
/// configuration, and so may hold anything.
template <std::signed_integral T>
constexpr T SaturatingAdd(T value, std::type_identity_t<T> change) {
    using Limits = std::numeric_limits<T>;
    if (change > 0 && value > Limits::max() - change) return Limits::max();
    if (change < 0 && value < Limits::min() - change) return Limits::min();
    return value + change;
}

/// The value in T, held at T's nearest end when it lies beyond.
template <std::signed_integral T, std::signed_integral From>
constexpr T Saturated(From value) {
    using Limits = std::numeric_limits<T>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

/// The whole part of the value in T, held at T's nearest end when it lies beyond; a value that is not a number is 0.
/// For a product worked out in floating point, such as an amount times a multiplier.
template <std::signed_integral T, std::floating_point From>
T Saturated(From value) {
    using Limits = std::numeric_limits<T>;
    if (std::isnan(value)) return 0;
    // T's largest value may round up to the From just beyond it, which must count as beyond.
    if (value >= -static_cast<From>(Limits::min())) return Limits::max();
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    return static_cast<T>(value);
}

}  // namespace quorvex::core
