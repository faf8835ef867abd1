#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/render/draw_list.h"

namespace quorvex::bench {

struct Frame {
    /// Our own work: the update and building the draw list.
    double milliseconds = 0;
    int drawCalls = 0;
    bool allocated = false;
};

/// The frames of one stretch of play.
struct Moment {
    std::string name;
    std::vector<Frame> frames;

    /// The milliseconds that so many percent of the frames stay within.
    double Percentile(int percent) const;
    double P99() const { return Percentile(99); }
    double Worst() const { return Percentile(100); }
    int DrawCalls() const;
    int AllocatingFrames() const;
};

/// Draws every frame that a driver runs, and notes what it cost.
class FrameMeter {
public:
    /// Takes over from any driver watched before. The meter must outlive the driver's last frame.
    void Watch(drive::Driver& driver);
    void RunFrame(Application& host, double seconds);
    /// The frames since the last call.
    Moment Take(std::string name) { return {std::move(name), std::exchange(frames, {})}; }

private:
    std::optional<DrawList> list;
    std::vector<Frame> frames;
};

}  // namespace quorvex::bench
