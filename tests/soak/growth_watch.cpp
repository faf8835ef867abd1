#include "soak/growth_watch.h"

#include <fmt/ranges.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "engine/engine.h"

namespace quorvex::soak {
namespace {

/// The first half of a run is its warm-up. In the second, so many lasting rises are growth: one for every few levels,
/// and more than a few first openings would explain.
constexpr std::size_t kLevelsPerRise = 5, kFewestRises = 7;

struct Measure {
    const char* name;
    /// What counts as one more.
    std::int64_t unit;
};

// The heap has some play: the lists of played levels grow, and so do the databases' caches.
constexpr Measure kMeasures[] = {{"nodes", 1}, {"tasks", 1}, {"tweens", 1}, {"listeners", 1}, {"heap bytes", 16 << 10}};

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

bool KeepsRising(std::span<const std::int64_t> values, std::int64_t unit) {
    const auto late = values.last(values.size() / 2);
    if (late.empty()) return false;
    std::size_t rises = 0;
    std::int64_t floor = std::ranges::min(late);
    for (std::size_t level = 1; level < late.size(); ++level) {
        const std::int64_t fromHereOn = std::ranges::min(late.subspan(level));
        if (fromHereOn < floor + unit) continue;
        floor = fromHereOn;
        ++rises;
    }
    return rises >= std::max(kFewestRises, late.size() / kLevelsPerRise);
}

}  // namespace

void GrowthWatch::Sample() {
    const LiveCounts live = App().Live();
    const std::size_t counts[] = {live.nodes, live.tasks, live.tweens, live.listeners, HeapBytes()};
    std::ranges::copy(counts, samples.emplace_back().begin());
    LogInfo("Alive: {}", fmt::join(counts, " "));
}

void GrowthWatch::Judge() const {
    for (std::size_t kind = 0; kind < std::size(kMeasures); ++kind) {
        std::vector<std::int64_t> values;
        for (const Counts& sample : samples) values.push_back(sample.at(kind));
        if (!KeepsRising(values, kMeasures[kind].unit)) continue;
        throw std::runtime_error(
            fmt::format("{} grow from level to level: {}", kMeasures[kind].name, fmt::join(values, " ")));
    }
}

}  // namespace quorvex::soak
