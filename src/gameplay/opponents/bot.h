#pragma once

#include <optional>

#include "gameplay/opponents/bot_moves.h"
#include "gameplay/state/contestant.h"

namespace quorvex::gameplay {

/// A computer opponent.
class Bot final : public Contestant {
public:
    Bot(int index, std::string name, Handle<gameplay::Avatar> avatar, BotDifficicultyTierEnum tier)
        : Contestant(std::move(name), std::move(avatar)),
          BotIdx(index),
          BotMoves(gameplay::BotMoves::CreateBotDifficultyFromTier(TierOverride().value_or(tier))) {}

    /// A designer's setting: every opponent made while it is set plays at this tier.
    static std::optional<BotDifficicultyTierEnum>& TierOverride() {
        return Slot<std::optional<BotDifficicultyTierEnum>>();
    }

    bool IsPlayer() const override { return false; }
    BotDifficicultyTierEnum Tier() const { return BotMoves.Tier(); }
    /// The turns that it has started in this level.
    int BotTurnCount() const { return turnCount; }

    /// The turn has come to it.
    void ThisBotsTurn() {
        ++turnCount;
        BotMoves.NewTurn();
    }

    /// 0 or 1.
    const int BotIdx;
    gameplay::BotMoves BotMoves;

private:
    int turnCount = 0;
};

}  // namespace quorvex::gameplay
