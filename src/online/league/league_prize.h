#pragma once

#include <optional>
#include <string>

#include "online/league/league_tiers.h"

namespace quorvex::online {

/// What the best of a group win when a season ends.
class LeaguePrize {
public:
    /// All zero is no prize.
    struct Prizes {
        int moneyPrize = 0, gemPrize = 0;
        int hintBoosterPrize = 0, timeBoosterPrize = 0, guessBoosterPrize = 0;
        int trophyPrize = 0, avatarFrameIdxPrize = 0;

        std::string ToJson() const;
        bool operator==(const Prizes&) const = default;
    };

    static constexpr int kLastPrizeRank = 10;

    /// Nothing for a rank that wins no prize, or a tier that does not exist.
    static std::optional<Prizes> PrizeByTier(LeagueTiers tier, int rank);
};

}  // namespace quorvex::online
