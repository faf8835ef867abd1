#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/localization/letter.h"
#include "engine/engine.h"

namespace quorvex::gameplay {

using core::Letter;

/// The state of the level being played, main or bonus: which cells are still hidden and which letters are spent.
/// The lists of the quotation have one entry for each cell, so a letter can be in them more than once.
class LevelLocalData {
public:
    using Letters = std::vector<Letter>;

    virtual ~LevelLocalData() = default;

    /// `quoteLetters` has an entry for every cell of the board. Throws for an empty quotation.
    void Init(std::span<const Letter> quoteLetters, std::string answer);
    /// Makes every letter of the level's alphabet available.
    void InitKeyboardData(std::span<const Letter> alphabet);

    /// Someone has named the letter.
    virtual void CacheSelectedLetter(Letter letter);
    /// One cell that holds the letter was opened in play.
    virtual void CacheRevealedLetter(Letter letter) { OpenCell(letter); }
    /// One cell that holds the letter is open from the start: it is nobody's, and the letter is spent.
    void CachePreGivenLetter(Letter letter);
    void SetAllConsonantsSelected();
    void SetAllVowelsSelected();

    bool IsAllLettersOpened() const;
    /// Whole seconds since LevelInitiationTime.
    int GetLevelDuration(UtcTime now) const;

    const std::string& Quote() const { return quote; }
    /// In cell order, with `None` for an empty cell.
    const Letters& QuoteLetters() const { return cells; }
    const Letters& QuoteConsonantLetters() const { return consonants.quoted; }
    const Letters& QuoteVowelLetters() const { return vowels.quoted; }
    const Letters& HiddenConsonantLetters() const { return consonants.hidden; }
    const Letters& HiddenVowelLetters() const { return vowels.hidden; }
    const Letters& RevealedLetters() const { return revealedLetters; }
    const Letters& RevealedConsonantLetters() const { return consonants.revealed; }
    const Letters& RevealedVowelLetters() const { return vowels.revealed; }
    const Letters& KeyboardUnselectedConsonantLetters() const { return consonants.unselected; }
    const Letters& KeyboardSelectedConsonantLetters() const { return consonants.selected; }
    const Letters& KeyboardUnselectedVowelLetters() const { return vowels.unselected; }
    const Letters& KeyboardSelectedVowelLetters() const { return vowels.selected; }
    bool IsRevealed(Letter letter) const;
    bool IsSelected(Letter letter) const;

    bool levelEndWinState = false;
    UtcTime LevelInitiationTime;

private:
    /// All that is kept once for the consonants and once for the vowels.
    struct Kind {
        Letters quoted, hidden, revealed, unselected, selected;

        void SelectAll();
    };

    Kind& KindOf(Letter letter) { return core::IsVowelLetter(letter) ? vowels : consonants; }
    void OpenCell(Letter letter);

    std::string quote;
    Letters cells, revealedLetters;
    Kind consonants, vowels;
};

}  // namespace quorvex::gameplay
