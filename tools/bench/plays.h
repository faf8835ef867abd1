#pragma once

#include "drive/tour/tourist.h"

// What the bench plays. Each stop ends the stretch of play that it names; one without a name ends a stretch that is of
// no interest.
namespace quorvex::bench {

/// How the bench sets up each game that it runs. Its walks go offline and stay away longer than an ad lives, on
/// purpose, so what the game logs as an error there is no fault of the run: only faults, exceptions that reached the
/// engine, are told on the terminal.
app::GameOptions BenchGame(const std::filesystem::path& dataDir);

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
