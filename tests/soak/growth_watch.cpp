#include "soak/growth_watch.h"

#include <fmt/ranges.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "engine/engine.h"

namespace quorvex::soak {
namespace {

/// The floor is the least of so many levels, and must rise so many times in a row.
constexpr std::size_t kLevelsPerStretch = 4, kRises = 3;

struct Measure {
    const char* name;
    /// The least rise from stretch to stretch that counts.
    std::int64_t rise;
};

// The heap has some play: the lists of played levels grow, and so do the databases' caches.
constexpr Measure kMeasures[] = {{"nodes", 2}, {"tasks", 2}, {"tweens", 2}, {"listeners", 2}, {"heap bytes", 64 << 10}};

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

bool KeepsRising(std::span<const std::int64_t> values, std::int64_t rise) {
    const auto floorOf = [&](std::size_t stretch) {
        return std::ranges::min(values.last((stretch + 1) * kLevelsPerStretch).first(kLevelsPerStretch));
    };
    if (values.size() < (kRises + 1) * kLevelsPerStretch) return false;
    for (std::size_t back = 0; back < kRises; ++back) {
        if (floorOf(back) - floorOf(back + 1) < rise) return false;
    }
    return true;
}

}  // namespace

void GrowthWatch::Sample() {
    const LiveCounts live = App().Live();
    const std::size_t counts[] = {live.nodes, live.tasks, live.tweens, live.listeners, HeapBytes()};
    std::ranges::copy(counts, samples.emplace_back().begin());
    LogInfo("Alive: {}", fmt::join(counts, " "));

    for (std::size_t kind = 0; kind < std::size(kMeasures); ++kind) {
        std::vector<std::int64_t> values;
        for (const Counts& sample : samples) values.push_back(sample.at(kind));
        if (!KeepsRising(values, kMeasures[kind].rise)) continue;
        throw std::runtime_error(
            fmt::format("{} grow from level to level: {}", kMeasures[kind].name, fmt::join(values, " ")));
    }
}

}  // namespace quorvex::soak
