#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace quorvex::engine {

/// Dice that roll the same for one seed on every platform, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `end`; `min` when that range is empty.
    int Range(int min, int end);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    bool Chance(int percent) { return Range(0, 100) < percent; }

    /// The items must not be empty.
    template <typename Items>
    decltype(auto) Pick(Items& items) {
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <typename Items>
    void Shuffle(Items& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
            std::swap(items[left - 1], items[Range(0, left)]);
        }
    }

private:
    std::uint64_t state;
};

}  // namespace quorvex::engine
