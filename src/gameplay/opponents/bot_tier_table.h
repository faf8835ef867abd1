#pragma once

#include <vector>

#include "flow/content/bot_attribute_set.h"

namespace quorvex::gameplay {

using flow::BotDifficicultyTierEnum;

/// How the opponents of one tier play. Every chance is in percent.
struct BotTierTable {
    /// With at most `hidden` cells left: the chance of guessing, and of being right then.
    struct FewLetters {
        int hidden = 0, guess = 0, right = 0;
    };

    /// From data/opponent_tiers.json. Throws when the table is missing or broken.
    static BotTierTable Load(BotDifficicultyTierEnum tier);

    /// Of buying a vowel that it can afford; asked once a turn.
    int vowelChance = 0;
    bool vowelOnlyAfterConsonants = false;
    /// By rising `hidden`.
    std::vector<FewLetters> fewLetters;
    /// For its first spin, its second and so on, round and round for the whole level.
    std::vector<int> rightLetterChanceBySpin;
    int passInsteadOfWrongGuess = 0;
};

}  // namespace quorvex::gameplay
