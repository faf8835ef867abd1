#pragma once

namespace quorvex::bench {

/// Plays a main level and prints, for each of its busiest moments, what a frame costs us (the update and building the
/// draw list), its draw calls and its allocations; then how fast a level plays when nothing is drawn.
void ReportLevelFrames();

}  // namespace quorvex::bench
