/*
 * Advances one word of state per draw and mixes it, so equal seeds and calls give equal rolls.
 */
#include "engine/base/random.h"

namespace quorvex::engine {

// SplitMix64: one word of state, and good from any seed.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // Widened before subtracting, since -2000000000 to 2000000000 spans 4000000000, too many for
    // an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    // A float holds 24 bits exactly, so the fraction can reach exactly 1.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

}  // namespace quorvex::engine
