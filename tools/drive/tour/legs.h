#pragma once

#include "drive/tour/tourist.h"

namespace quorvex::drive {

/// A player who is past the tutorial.
struct Regular {
    int levelsPlayed = 30, streak = 5, money = 18'450, gems = 240, boostersOfEachKind = 2;
};

/// One who has kept at it for long: counters as long as they get. Money so large would open the league, which has
/// a leg of its own.
inline constexpr Regular kVeteran{.streak = 100, .gems = 999'999'999, .boostersOfEachKind = 999};
inline constexpr int kMostMoney = 999'999'999;

void PrepareRegular(Tourist& tourist, Regular player = {});
void StartInMenu(Tourist& tourist);

void TourMenu(Tourist& tourist);
void TourPopups(Tourist& tourist);
void TourConsent(Tourist& tourist);
void TourLeague(Tourist& tourist);
/// The player low in the league, whose own row is pinned under the list.
void TourStandings(Tourist& tourist);
void TourScoreboards(Tourist& tourist);

void TourTutorial(Tourist& tourist);
void TourLevel(Tourist& tourist);
void TourSetbacks(Tourist& tourist);
void TourBoosters(Tourist& tourist);
void TourEndings(Tourist& tourist);
void TourBonusLevel(Tourist& tourist);

}  // namespace quorvex::drive
