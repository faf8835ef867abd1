/*
 * Expands the table of tunables into a list of typed rows, in table order. The helpers here are
 * what the table's check and source columns call.
 */
#include "core/config/tunables.h"

#include <stdexcept>

#include <fmt/format.h>

namespace quorvex::core {
namespace {

/// Leaves room in 32 bits for adding two values.
constexpr int kLargest = 1'000'000'000;

auto Between(int min, int max) {
    // The bounds are captured by value because the check outlives this call. Both ends pass.
    return [=](int value) {
        if (value < min || value > max) throw std::out_of_range(fmt::format("{} is not in {}..{}", value, min, max));
    };
}

auto NotNegative() {
    return Between(0, kLargest);
}

auto Positive() {
    return Between(1, kLargest);
}

void AnyFlag(bool) {}

struct Source {
    bool fetched;
    std::string_view otherKey;

    // BANNER_OFFSET is thus looked up as NOTCH_OFFSET, while a row without another key uses its
    // own name.
    std::string_view KeyFor(std::string_view name) const { return otherKey.empty() ? name : otherKey; }
};

Source FetchedAs(std::string_view key) {
    return {true, key};
}

Source Fetched() {
    return {true, {}};
}

Source CacheOnly() {
    return {false, {}};
}

}  // namespace

std::vector<AnyTunable> AllTunables() {
#define QUORVEX_ROW(Type, NAME, fallback, check, source) \
    Tunable<Type>{#NAME, (source).KeyFor(#NAME), (source).fetched, &TunableValues::NAME, fallback, check},
    return {QUORVEX_TUNABLES(QUORVEX_ROW)};
#undef QUORVEX_ROW
}

}  // namespace quorvex::core
