/*
 * Derives everything a level knows from its written texts. SetData parses the id, checks the
 * layout and turns it into one letter for each cell; the open letters and the words are then read
 * from those cells, so that order must hold. Both kinds of level run it in their constructors.
 */
#include "flow/content/level_attributes.h"

#include <algorithm>
#include <stdexcept>

#include "core/localization/letter_case.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace quorvex::flow {

using core::Letter;

std::string_view NameOf(LevelType type) {
    switch (type) {
        case LevelType::Main: return "Main";
        case LevelType::Bonus: return "Bonus";
        case LevelType::None: break;
    }
    return "None";
}

// The first character is skipped unchecked: m0012 and b0012 both give 12.
int ParseLevelNumber(std::string_view levelID) {
    if (levelID.size() < 2) throw std::invalid_argument(fmt::format("Ivalid level ID - {}", levelID));
    if (const auto number = engine::ToNumber<int>(levelID.substr(1))) return *number;
    throw std::invalid_argument(fmt::format("Could not parse {}", levelID));
}

LevelAttributes::LevelAttributes(flow::LevelType type, core::TarvelLocalizationLanguages levelLanguage)
    : language(levelLanguage), levelType(type) {
    quoteLetterArray.fill(Letter::None);
    initialLetterArray.fill(Letter::None);
}

std::u32string LevelAttributes::QuoteCharArray() const {
    return core::ToCodePoints(answer);
}

std::string LevelAttributes::InitialRawText() const {
    std::u32string layout;
    for (const Letter letter : initialLetterArray) {
        layout += letter == Letter::None ? board::kEmptyCell : core::LetterEnumToChar(letter);
    }
    return core::ToUtf8(layout);
}

// SetWords marks one word in each row that holds letters, so counting the marks counts the rows.
int LevelAttributes::RowCount() const {
    return static_cast<int>(std::ranges::count_if(words, &WordInQuote::FirstWordOfTheRow));
}

bool LevelAttributes::SetData(LevelText text) {
    // Parsed before the texts are taken, so an id that throws leaves the level as it was.
    levelIDNumber = ParseLevelNumber(text.levelID);
    source = std::move(text);
    if (!UpdateFieldsBasedOnRawAnswer()) return false;
    SetInitLetters();
    SetWords();
    return true;
}

void LevelAttributes::ResetLevelID() {
    // Pads to four digits: number 12 of a main level gives m0012, while 12345 keeps all five.
    source.levelID = fmt::format("{}{:04}", levelType == flow::LevelType::Main ? 'm' : 'b', levelIDNumber);
}

// Works on local copies and assigns the fields only after the last cell has passed, so a refused
// layout leaves the earlier letters and answer in place. A stretch "ab_c" ends up as "AB_C" in
// correctedRawAnswer and "ABC" in answer.
bool LevelAttributes::UpdateFieldsBasedOnRawAnswer() {
    auto layout = core::ToCodePoints(source.rawAnswer);
    // Counted in code points, so an accented letter must be a single one to fill one cell.
    if (layout.size() != board::kCells) {
        engine::LogError("levelID: {} => Raw answer Length is not equal to Constants.BOARD_LENGTH - {}", LevelID(),
                         board::kCells);
        return false;
    }
    BoardLetters letters;
    for (int cell = 0; cell < board::kCells; ++cell) {
        letters[cell] = Letter::None;
        if (layout[cell] == board::kEmptyCell) continue;
        letters[cell] = core::CharToLetterEnum(layout[cell], language);
        if (letters[cell] == Letter::None) {
            engine::LogError("{} is not a letter in text => {}", core::ToUtf8(layout[cell]), source.rawAnswer);
            return false;
        }
        layout[cell] = core::LetterEnumToChar(letters[cell]);
    }
    quoteLetterArray = letters;
    correctedRawAnswer = core::ToUtf8(layout);
    std::erase(layout, board::kEmptyCell);
    answer = core::ToUtf8(layout);
    return true;
}

// Opens each occurrence of a listed letter: an E in the list shows all the E's on the board.
void LevelAttributes::SetInitLetters() {
    const auto open = core::LettersOf(source.initialLettersString, language);
    std::ranges::transform(quoteLetterArray, initialLetterArray.begin(), [&](Letter letter) {
        return std::ranges::find(open, letter) != open.end() ? letter : Letter::None;
    });
}

void LevelAttributes::SetWords() {
    words.clear();
    for (int cell = 0; cell < board::kCells; ++cell) {
        if (quoteLetterArray[cell] == Letter::None) continue;
        // Cell numbers run on from row to row, so neighbours in number may lie in different rows.
        // Letters in cells 10, 11 and 12 make two words, because 11 ends the first row and 12
        // starts the second.
        const bool newRow = words.empty() || board::RowOf(words.back().LastLetterIdx()) != board::RowOf(cell);
        // With letters in cells 3 and 5, the gap starts a second word, which is not the first of
        // its row. The new word gets its letter at once, so LastLetterIdx is not asked of an empty
        // one.
        if (newRow || words.back().LastLetterIdx() != cell - 1) words.push_back({.FirstWordOfTheRow = newRow});
        words.back().AddLetterSocket(cell, quoteLetterArray[cell]);
    }
}

MainLevelAttributes::MainLevelAttributes(core::TarvelLocalizationLanguages levelLanguage, LevelText text, int tier)
    : LevelAttributes(flow::LevelType::Main, levelLanguage), difficultyTier(tier) {
    // The result is not kept: a refused layout still gives a level, with its texts and number but
    // no letters or words.
    SetData(std::move(text));
}

BonusLevelAttributes::BonusLevelAttributes(core::TarvelLocalizationLanguages levelLanguage, LevelText text,
                                           int consonants, int vowels)
    : LevelAttributes(flow::LevelType::Bonus, levelLanguage),
      numberOfConsonantSelection(consonants),
      numberOfVowelSelections(vowels) {
    SetData(std::move(text));
}

}  // namespace quorvex::flow
