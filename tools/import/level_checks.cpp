/*
 * Checks the level pages of one language and throws all the problems found in one go. CheckLevels
 * runs CheckRows over the main and the bonus rows, which tests the ID, then the board against its
 * text, then what is particular to that kind of row. The helpers return an optional message, where
 * none means that the row passed. Rules about a page as a whole come last.
 */
#include "import/level_checks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "core/localization/language_set.h"
#include "core/localization/letter_case.h"

namespace quorvex::import {
namespace {

using core::Letter;
using flow::MainLevelAttributes;
using Problem = std::optional<std::string>;

constexpr std::size_t kIdLength = 5;

bool IsId(std::string_view id, char prefix) {
    // The length is tested first, which also keeps front() off an empty string. With the prefix
    // 'm', "m0042" passes, while "m42" and "b0042" do not.
    return id.size() == kIdLength && id.front() == prefix && id.find_first_not_of("0123456789", 1) == id.npos;
}

Problem ForeignLetter(std::string_view column, std::u32string_view text, std::u32string_view allowed,
                      const core::LanguageSetSO& alphabet) {
    for (const char32_t character : text) {
        // The allowed characters are those that have a meaning in the column without being
        // letters, so they are let through before the alphabet is asked.
        if (allowed.find(character) != allowed.npos) continue;
        if (alphabet.Contains(core::CharToLetterEnum(character, alphabet.Language))) continue;
        return fmt::format("{} holds \"{}\", which is not a letter in {}", column, core::ToUtf8(character),
                           NameOf(alphabet.Language));
    }
    return std::nullopt;
}

/// What a board leaves out of a text. A digit or an accented letter would be missed.
bool IsBlankOrPunctuation(char32_t character) {
    constexpr std::u32string_view kTypographic = U"‘’“”«»–—…";
    // isalnum is defined only for values that fit an unsigned char, so it is asked about ASCII
    // alone. Above that, only the listed marks pass.
    if (character < 0x80) return !std::isalnum(static_cast<int>(character));
    return kTypographic.find(character) != kTypographic.npos;
}

/// The letters must agree, and so must the words. At punctuation, as in "well-known", the layout may break or not.
bool SpellsItsText(const flow::LevelAttributes& level) {
    // One entry for each letter on the board, with whether it is the first of its word.
    std::vector<std::pair<Letter, bool>> cells;
    for (const auto& word : level.Words()) {
        for (int i = 0; i < word.LetterCount(); ++i) cells.emplace_back(word.Letters[i], i == 0);
    }
    auto cell = cells.begin();
    // Whether the next letter has to start a word, and whether it may. Both begin true, as the
    // first letter always opens a word.
    bool mustBreak = true, mayBreak = true;
    for (const char32_t character : core::ToCodePoints(level.OriginalText())) {
        const Letter letter = core::CharToLetterEnum(character, level.Language());
        if (letter == Letter::None) {
            if (!IsBlankOrPunctuation(character)) return false;
            // Only a space forces a new word; other punctuation just permits one. In "well-known"
            // the k may start a word or not, in "well known" it must, and the e after the w must
            // not, because both flags are cleared after each letter.
            mustBreak |= character == U' ';
            mayBreak = true;
            continue;
        }
        if (cell == cells.end()) return false;
        const auto [shown, startsWord] = *cell++;
        if (shown != letter || (startsWord ? !mayBreak : mustBreak)) return false;
        mustBreak = mayBreak = false;
    }
    // Cells left over mean that the board holds more letters than the text.
    return cell == cells.end();
}

Problem LayoutProblem(const flow::LevelText& text, const core::LanguageSetSO& alphabet) {
    // Counted in code points, since a letter such as "Ş" takes two bytes in UTF-8 but one cell.
    const auto layout = core::ToCodePoints(text.rawAnswer);
    if (layout.size() != flow::board::kCells) {
        return fmt::format("ANSWER has a length of {}, not {}", layout.size(), flow::board::kCells);
    }
    if (auto problem = ForeignLetter("ANSWER", layout, U"_", alphabet)) return problem;
    const auto open = core::ToCodePoints(text.initialLettersString);
    if (auto problem = ForeignLetter("STARTING_LETTERS", open, U" ,", alphabet)) return problem;
    // Built only once the length and the letters are known to be good. The order also means that a
    // row reports just its first layout problem.
    const MainLevelAttributes level(alphabet.Language, text);
    if (!SpellsItsText(level)) return fmt::format("ANSWER does not spell its TEXT \"{}\"", text.originalText);
    // When the letters open at the start equal those of the whole quote, the player would have
    // nothing to do.
    if (level.InitialLetterArray() == level.QuoteLetterArray()) return "no letter is left to guess";
    return std::nullopt;
}

// The alphabet is not needed here; the parameter lets CheckRows call either overload in the same
// way.
Problem OwnProblem(const flow::ExcelLevelData& row, const core::LanguageSetSO&) {
    constexpr int kMin = MainLevelAttributes::kEasiestTier, kMax = MainLevelAttributes::kHardestTier;
    if (row.DIFFICULTY_TIER >= kMin && row.DIFFICULTY_TIER <= kMax) return std::nullopt;
    return fmt::format("DIFFICULTY_TIER must be from {} to {}", kMin, kMax);
}

/// The keyboard offers no letter that is open already, and waits until the whole budget is spent.
Problem OwnProblem(const flow::ExcelLevelDataBonus& row, const core::LanguageSetSO& alphabet) {
    // A copy, from which the open letters are struck before counting. If 18 consonants and 4
    // vowels remain, CONSONANT_COUNT may be 1 to 18 and VOWEL_COUNT 1 to 4. If no vowel remains,
    // every VOWEL_COUNT is refused.
    auto offered = alphabet.Letters;
    for (const Letter open : core::LettersOf(row.STARTING_LETTERS, alphabet.Language)) std::erase(offered, open);
    const auto vowels = std::ranges::count_if(offered, core::IsVowelLetter), consonants = std::ssize(offered) - vowels;
    if (row.CONSONANT_COUNT < 1 || row.CONSONANT_COUNT > consonants) {
        return fmt::format("CONSONANT_COUNT must be from 1 to {}", consonants);
    }
    if (row.VOWEL_COUNT < 1 || row.VOWEL_COUNT > vowels) return fmt::format("VOWEL_COUNT must be from 1 to {}", vowels);
    return std::nullopt;
}

template <typename Row>
void CheckRows(const std::vector<Row>& rows, char prefix, const core::LanguageSetSO& alphabet,
               flow::SheetProblems& problems) {
    std::map<std::string, std::string> firstUses;
    for (const Row& row : rows) {
        if (!IsId(row.ID, prefix)) {
            problems.Add(row.where, fmt::format("the ID \"{}\" is not \"{}\" and four digits", row.ID, prefix));
            // A row with a malformed ID gets no further checks, and its ID is not remembered as
            // used.
            continue;
        }
        // emplace leaves an existing entry alone, so a third use also points to the first one. The
        // row is still checked below.
        if (const auto [first, isNew] = firstUses.emplace(row.ID, row.where); !isNew) {
            problems.Add(row.where, fmt::format("the ID {} is repeated (first in {})", row.ID, first->second));
        }
        // Both checks run before the loop starts, so one row can report a layout problem and one
        // of its own.
        for (const Problem& problem : {LayoutProblem(row.Text(), alphabet), OwnProblem(row, alphabet)}) {
            if (problem) problems.Add(row.where, fmt::format("{}: {}", row.ID, *problem));
        }
    }
}

}  // namespace

void CheckLevels(const flow::SpreadshetContent& content, core::TarvelLocalizationLanguages language) {
    const core::LanguageSetSO alphabet(language);
    flow::SheetProblems problems;
    CheckRows(content.MainLevels, 'm', alphabet, problems);
    CheckRows(content.BonusLevels, 'b', alphabet, problems);

    const auto tutorials = std::ranges::count(content.MainLevels, kTutorialID, &flow::LevelRow::ID);
    if (tutorials == 0) problems.Add(content.mainSource, fmt::format("no row has the tutorial's ID {}", kTutorialID));
    // The tutorial does not count as a main level. On an empty page both numbers are 0, so this is
    // reported along with the missing tutorial.
    if (tutorials == std::ssize(content.MainLevels)) problems.Add(content.mainSource, "there is no main level");
    if (content.BonusLevels.empty()) problems.Add(content.bonusSource, "there is no bonus level");
    problems.ThrowIfAny();
}

}  // namespace quorvex::import
