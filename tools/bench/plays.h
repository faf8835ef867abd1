#pragma once

#include "drive/tour/tourist.h"

// What the bench plays. Each stop ends the stretch of play that it names; one without a name ends a stretch that is of
// no interest.
namespace quorvex::bench {

/// Prepares a player whose levels are long ones, and who is two levels away from a bonus level.
void PrepareVeteran(drive::Tourist& tourist);

/// One main level from the menu to the win, through its busiest moments.
void PlayLevel(drive::Tourist& tourist);
/// Every way into a level, each from the touch until the level has opened.
void PlayLoads(drive::Tourist& tourist);
/// The menu and a level, left alone.
void PlayNothing(drive::Tourist& tourist);
/// The player lets the clock run out until an opponent has won.
void PlayAbsently(drive::Tourist& tourist);

}  // namespace quorvex::bench
