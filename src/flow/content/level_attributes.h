#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/localization/letter.h"
#include "flow/content/board_geometry.h"
#include "flow/content/word_in_quote.h"

namespace quorvex::flow {

enum class LevelType { None = 0, Main = 1, Bonus = 2 };

std::string_view NameOf(LevelType type);

/// One letter for each cell of the board; `None` where there is none.
using BoardLetters = std::array<core::Letter, board::kCells>;

/// What a designer writes for a level of either kind.
struct LevelText {
    /// "m" or "b" and a number, such as m0012.
    std::string levelID;
    /// The layout: one character for each cell, "_" for an empty one.
    std::string rawAnswer;
    /// The quotation as written, with its blanks and punctuation.
    std::string originalText;
    std::string category;
    std::string levelEndInfo;
    /// The letters that are open at the start.
    std::string initialLettersString;
};

/// The number in a level id. Throws std::invalid_argument when there is none.
int ParseLevelNumber(std::string_view levelID);

/// A quotation laid out on the board, with all that follows from the layout. Texts are UTF-8.
class LevelAttributes {
public:
    virtual ~LevelAttributes() = default;

    core::TarvelLocalizationLanguages Language() const { return language; }
    flow::LevelType LevelType() const { return levelType; }
    const LevelText& Source() const { return source; }
    const std::string& LevelID() const { return source.levelID; }
    int LevelIDNumber() const { return levelIDNumber; }
    bool IsTutorial() const { return levelType == flow::LevelType::Main && levelIDNumber == 0; }

    const std::string& OriginalText() const { return source.originalText; }
    const std::string& Category() const { return source.category; }
    const std::string& LevelEndInfo() const { return source.levelEndInfo; }

    /// The layout in capitals.
    const std::string& CorrectedRawAnswer() const { return correctedRawAnswer; }
    /// The layout's capitals with nothing between them.
    const std::string& Answer() const { return answer; }
    std::u32string QuoteCharArray() const;
    const BoardLetters& QuoteLetterArray() const { return quoteLetterArray; }
    /// Only the cells that are open at the start.
    const BoardLetters& InitialLetterArray() const { return initialLetterArray; }
    std::string InitialRawText() const;
    const std::vector<WordInQuote>& Words() const { return words; }
    /// How many rows hold a letter.
    int RowCount() const;

    /// Takes new texts and derives the rest. A bad layout is logged, derives nothing and answers false.
    /// Throws for an id without a number.
    bool SetData(LevelText text);
    /// Writes the id in its standard form, from the kind and the number.
    void ResetLevelID();

    /// Only ever played in the scripted opening.
    bool NotRandomLevel = false;

protected:
    LevelAttributes(flow::LevelType type, core::TarvelLocalizationLanguages levelLanguage);
    LevelAttributes(const LevelAttributes&) = default;
    LevelAttributes(LevelAttributes&&) = default;
    LevelAttributes& operator=(const LevelAttributes&) = default;
    LevelAttributes& operator=(LevelAttributes&&) = default;

private:
    bool UpdateFieldsBasedOnRawAnswer();
    void SetInitLetters();
    void SetWords();

    core::TarvelLocalizationLanguages language;
    flow::LevelType levelType;
    LevelText source;
    int levelIDNumber = -1;
    std::string correctedRawAnswer, answer;
    BoardLetters quoteLetterArray{}, initialLetterArray{};
    std::vector<WordInQuote> words;
};

/// A level against two opponents.
class MainLevelAttributes final : public LevelAttributes {
public:
    static constexpr int kEasiestTier = 1, kHardestTier = 3;

    MainLevelAttributes(core::TarvelLocalizationLanguages levelLanguage, LevelText text, int tier = kEasiestTier);

    int DifficultyTier() const { return difficultyTier; }

private:
    int difficultyTier;
};

/// A level that the player solves alone, from a few letters of their choice.
class BonusLevelAttributes final : public LevelAttributes {
public:
    static constexpr int kUsualConsonants = 3, kUsualVowels = 1;

    BonusLevelAttributes(core::TarvelLocalizationLanguages levelLanguage, LevelText text,
                         int consonants = kUsualConsonants, int vowels = kUsualVowels);

    int numberOfConsonantSelection;
    int numberOfVowelSelections;
};

}  // namespace quorvex::flow
