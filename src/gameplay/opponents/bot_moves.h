#pragma once

#include <optional>

#include "gameplay/opponents/bot_decision.h"
#include "gameplay/opponents/bot_tier_table.h"
#include "gameplay/state/main_level_local_data.h"

namespace quorvex::gameplay {

/// An opponent's mind. It never reads the answer: it rolls dice against the table of its tier.
class BotMoves {
public:
    explicit BotMoves(BotDifficicultyTierEnum ofTier) : tier(ofTier), table(BotTierTable::Load(ofTier)) {}
    /// A value that is no tier plays like an easy opponent.
    static BotMoves CreateBotDifficultyFromTier(BotDifficicultyTierEnum tier);

    BotDifficicultyTierEnum Tier() const { return tier; }

    void NewTurn() { alreadyBoughtVowel = false; }
    /// Asked for every move of a turn.
    BotDecision DecideBotMove(const Bot& bot, const MainLevelLocalData& level, Random& dice);

    /// After a spin that landed on money.
    Letter ChooseConsonantLetter(MainLevelLocalData& level, Random& dice);
    Letter BuyVowel(MainLevelLocalData& level, Random& dice);
    /// Whether the guess is right; no value when the opponent passes instead.
    std::optional<bool> Guess(Random& dice);

private:
    int MaxSpinCount() const { return static_cast<int>(table.rightLetterChanceBySpin.size()); }
    void IncrementSpinCount() { botSpinCount = botSpinCount % MaxSpinCount() + 1; }
    bool WantsVowel(const Bot& bot, const MainLevelLocalData& level, Random& dice);
    bool TryFewLettersLeftSituation(const MainLevelLocalData& level, Random& dice);

    BotDifficicultyTierEnum tier;
    BotTierTable table;
    /// From 1 to MaxSpinCount; 0 before the first spin.
    int botSpinCount = 0;
    /// This turn's chance of a vowel is used.
    bool alreadyBoughtVowel = false;
    /// Replaces the tier's chance for the next guess.
    std::optional<int> forceCorrectGuessPossibility;
};

}  // namespace quorvex::gameplay
