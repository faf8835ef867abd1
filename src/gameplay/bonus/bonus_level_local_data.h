#pragma once

#include "gameplay/state/level_local_data.h"

namespace quorvex::gameplay {

/// The state of a bonus level. A chosen letter counts as revealed at once, though its cells open only for the guess.
class BonusLevelLocalData final : public LevelLocalData {
public:
    void InitLocalData(UtcTime now) { LevelInitiationTime = now; }

    /// Reveals every hidden cell of the letter, and says whether there was one.
    bool CheckLetterInQuote(Letter letter) {
        const auto& hidden = core::IsVowelLetter(letter) ? HiddenVowelLetters() : HiddenConsonantLetters();
        const auto count = std::ranges::count(hidden, letter);
        for (auto left = count; left > 0; --left) CacheRevealedLetter(letter);
        return count > 0;
    }

    /// The player's choices, without the letters that came with the level.
    int selectedConsonantCount = 0, selectedVowelCount = 0;
};

}  // namespace quorvex::gameplay
