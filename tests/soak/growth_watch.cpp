#include "soak/growth_watch.h"

#include <fmt/ranges.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "engine/engine.h"

namespace quorvex::soak {
namespace {

/// The first half of a run is its warm-up, and the second is cut into these.
constexpr std::size_t kStretches = 3, kShortestStretch = 3;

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

/// Whether the least value of each stretch lies above that of the one before: by one for every five levels, and by
/// three at least.
bool KeepsRising(std::span<const std::int64_t> values, std::int64_t unit) {
    const std::size_t length = values.size() / 2 / kStretches;
    if (length < kShortestStretch) return false;
    const std::int64_t rise = unit * std::max<std::int64_t>(3, std::ssize(values.last(length)) / 5);
    const auto floorOf = [&](std::size_t back) {
        return std::ranges::min(values.last((back + 1) * length).first(length));
    };
    for (std::size_t back = 0; back + 1 < kStretches; ++back) {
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
