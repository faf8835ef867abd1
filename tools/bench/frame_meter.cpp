/*
 * Takes over a driver's frame runner to record the processor time, draw calls and allocations of
 * each frame, and sums up such frames for a report.
 */
#include "bench/frame_meter.h"

#include <algorithm>

#include "bench/allocations.h"
#include "bench/cpu_time.h"

namespace quorvex::bench {

double Moment::Percentile(int percent) const {
    auto sorted = frames;
    std::ranges::sort(sorted, {}, &Frame::milliseconds);
    // Takes the nearest rank, rounded up: the 95th percentile of 50 frames is the 48th, at index
    // 47. Without frames, at() throws.
    return sorted.at((sorted.size() * percent + 99) / 100 - 1).milliseconds;
}

int Moment::DrawCalls() const {
    return std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls;
}

int Moment::AllocatingFrames() const {
    return static_cast<int>(std::ranges::count(frames, true, &Frame::allocated));
}

void FrameMeter::Watch(drive::Driver& driver) {
    list.emplace(driver.Host().graphics);
    // The runner keeps a pointer to this meter, which must therefore outlive its use by the
    // driver.
    driver.SetFrameRunner([this](Application& host) { RunFrame(host, drive::Driver::kFrameSeconds); });
}

void FrameMeter::RunFrame(Application& host, double seconds) {
    const std::size_t allocations = AllocationsSoFar();
    const double start = CpuMilliseconds();
    host.RunFrame(seconds);
    host.Draw(list.value());
    // The values are taken before push_back runs, so growth of the list itself does not count as
    // the frame's allocation.
    frames.push_back({CpuMilliseconds() - start, list->DrawCalls(), AllocationsSoFar() != allocations});
}

}  // namespace quorvex::bench
