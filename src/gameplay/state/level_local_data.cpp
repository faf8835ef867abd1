/*
 * Keeps two records of the level, split into vowels and consonants: cells go from hidden to
 * revealed, and keyboard letters from unselected to selected. Init fills the first and
 * InitKeyboardData the second. Opening a cell doesn't spend its letter, and naming a letter
 * doesn't open its cells, so play has to report both.
 */
#include "gameplay/state/level_local_data.h"

#include <algorithm>
#include <stdexcept>

namespace quorvex::gameplay {
namespace {

bool Contains(const LevelLocalData::Letters& letters, Letter letter) {
    return std::ranges::find(letters, letter) != letters.end();
}

}  // namespace

void LevelLocalData::Init(std::span<const Letter> quoteLetters, std::string answer) {
    if (answer.empty()) throw std::invalid_argument("===> Quote is empty");
    quote = std::move(answer);
    cells.assign(quoteLetters.begin(), quoteLetters.end());
    for (const Letter letter : cells) {
        // Empty cells keep their place in the cell list but stay out of the hidden ones, or the
        // board could never count as fully opened.
        if (letter == Letter::None) continue;
        KindOf(letter).quoted.push_back(letter);
        KindOf(letter).hidden.push_back(letter);
    }
}

void LevelLocalData::InitKeyboardData(std::span<const Letter> alphabet) {
    for (const Letter letter : alphabet) {
        if (letter != Letter::None) KindOf(letter).unselected.push_back(letter);
    }
}

void LevelLocalData::CacheSelectedLetter(Letter letter) {
    // A letter given in two cells arrives here twice, and this keeps it in the selected list once.
    if (letter == Letter::None || IsSelected(letter)) return;
    KindOf(letter).selected.push_back(letter);
    std::erase(KindOf(letter).unselected, letter);
}

void LevelLocalData::CachePreGivenLetter(Letter letter) {
    OpenCell(letter);
    CacheSelectedLetter(letter);
}

void LevelLocalData::OpenCell(Letter letter) {
    Kind& kind = KindOf(letter);
    // One call moves one cell. With T, T, R hidden, opening T leaves T, R, and a third call for T
    // finds nothing and changes nothing.
    const auto cell = std::ranges::find(kind.hidden, letter);
    if (cell == kind.hidden.end()) return;
    kind.hidden.erase(cell);
    kind.revealed.push_back(letter);
    revealedLetters.push_back(letter);
}

void LevelLocalData::Kind::SelectAll() {
    selected.insert(selected.end(), unselected.begin(), unselected.end());
    unselected.clear();
}

void LevelLocalData::SetAllConsonantsSelected() {
    consonants.SelectAll();
}

void LevelLocalData::SetAllVowelsSelected() {
    vowels.SelectAll();
}

bool LevelLocalData::IsAllLettersOpened() const {
    LogInfo("==> Checking board letters: HiddenConsonantLetters:{0} -- HiddenVowelLetters: {1}",
            consonants.hidden.size(), vowels.hidden.size());
    // Both lists are also empty before Init, so the answer means something only after it.
    return consonants.hidden.empty() && vowels.hidden.empty();
}

int LevelLocalData::GetLevelDuration(UtcTime now) const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(now - LevelInitiationTime).count());
}

bool LevelLocalData::IsRevealed(Letter letter) const {
    // One open cell is enough, even while others with the same letter are hidden.
    return Contains(revealedLetters, letter);
}

bool LevelLocalData::IsSelected(Letter letter) const {
    return Contains(consonants.selected, letter) || Contains(vowels.selected, letter);
}

}  // namespace quorvex::gameplay
