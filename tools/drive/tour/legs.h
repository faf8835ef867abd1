#pragma once

#include "drive/tour/tourist.h"

namespace quorvex::drive {

/// A player who is past the tutorial.
struct Regular {
    int levelsPlayed = 30, streak = 5, money = 18'450;
};

void PrepareRegular(Tourist& tourist, Regular player = {});
void StartInMenu(Tourist& tourist);

void TourMenu(Tourist& tourist);
void TourPopups(Tourist& tourist);
void TourConsent(Tourist& tourist);
void TourLeague(Tourist& tourist);
void TourScoreboards(Tourist& tourist);

void TourTutorial(Tourist& tourist);
void TourLevel(Tourist& tourist);
void TourSetbacks(Tourist& tourist);
void TourBoosters(Tourist& tourist);
void TourEndings(Tourist& tourist);
void TourBonusLevel(Tourist& tourist);

}  // namespace quorvex::drive
