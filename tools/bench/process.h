#pragma once

#include "bench/scorecard.h"

// Measurements of the game in a real window, each in a process of its own. Without a display they draw off screen.
namespace quorvex::bench {

/// Starts the game and a bare SDL window by turns, and compares the medians of the time to the first frame.
void ReportFirstFrame(Scorecard& card, int runs);
/// Plays a level in a window and then hides it: peak memory, and CPU use while hidden.
void ReportSession(Scorecard& card);

}  // namespace quorvex::bench
