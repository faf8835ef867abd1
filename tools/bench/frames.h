#pragma once

#include "bench/scorecard.h"

namespace quorvex::bench {

struct FrameOptions {
    /// A game plays the same each time, so a frame's cost is taken as its median over so many replays.
    int replays = 3;
    /// Prints a line for every moment and screen.
    bool details = false;
};

/// The busiest moments of a level, idle frames, and the speed of play without drawing.
void ReportLevel(Scorecard& card, FrameOptions options);
void ReportLoads(Scorecard& card, FrameOptions options);
/// Takes the tour: every screen as it stands, and all the frames on the way between them.
void ReportScreens(Scorecard& card, FrameOptions options);

}  // namespace quorvex::bench
