/*
 * Works out a season's prize from the tier and the final rank, using one table row per tier, and
 * writes prizes as JSON.
 */
#include "online/league/league_prize.h"

#include <array>

#include <fmt/format.h>

namespace quorvex::online {
namespace {

// The gems are those of rank 1, less a fixed step for each rank below it. The money is the same
// for all ten ranks.
struct TierPrizes {
    int winnersGems, fewerGemsPerRank, money;
};

// clang-format off
constexpr std::array<TierPrizes, 13> kTiers{{
    {100, 10, 0},       {120, 10, 0},       {140, 10, 0},       // Bronze
    {240, 20, 0},       {260, 20, 0},       {280, 20, 0},       // Silver
    {375, 25, 50'000},  {425, 25, 50'000},  {475, 25, 50'000},  // Gold
    {570, 30, 100'000}, {620, 30, 100'000}, {670, 30, 0},       // Diamond
    {1175, 75, 0},                                              // Legendary
}};
// clang-format on

}  // namespace

std::string LeaguePrize::Prizes::ToJson() const {
    return fmt::format(R"({{"moneyPrize":{},"gemPrize":{},"hintBoosterPrize":{},"timeBoosterPrize":{},)"
                       R"("guessBoosterPrize":{},"trophyPrize":{},"avatarFrameIdxPrize":{}}})",
                       moneyPrize, gemPrize, hintBoosterPrize, timeBoosterPrize, guessBoosterPrize, trophyPrize,
                       avatarFrameIdxPrize);
}

std::optional<LeaguePrize::Prizes> LeaguePrize::PrizeByTier(LeagueTiers tier, int rank) {
    const int number = static_cast<int>(tier);
    // This check keeps the table index below within 0 to 12 and the rank within 1 to 10.
    if (!IsLeagueTier(number) || rank < 1 || rank > kLastPrizeRank) return std::nullopt;

    const TierPrizes& row = kTiers.at(number - 1);
    const int boosters = rank == 1 && LeagueTierToGroup(number) == LeagueTierGroups::Silver ? 1 : 0;
    // In Gold_I, rank 3 wins 375 - 25 * 2 = 325 gems. Even rank 10 in Bronze_I keeps 100 - 10 * 9
    // = 10, so no row goes below zero. The avatar frame stays at its default of 0.
    return Prizes{
        .moneyPrize = row.money,
        .gemPrize = row.winnersGems - row.fewerGemsPerRank * (rank - 1),
        .hintBoosterPrize = boosters,
        .timeBoosterPrize = boosters,
        .guessBoosterPrize = boosters,
        .trophyPrize = rank == 1 && tier == LeagueTiers::Legendary ? 1 : 0,
    };
}

}  // namespace quorvex::online
