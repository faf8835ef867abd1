/*
 * Turns a text into one UTF-8 string of board cells, row after row. The text is split into words,
 * which go onto a Draft: two or three words get their rows by length, any other number fills the
 * rows in order. The Draft then pads its rows to full length. A layout is returned even when words
 * were dropped; the text then also joins errorResults, which no call clears.
 */
#include "flow/content/sheets/auto_arranger.h"

#include <array>

#include "core/localization/letter_case.h"
#include "engine/base/log.h"
#include "flow/content/board_geometry.h"

namespace quorvex::flow {
namespace {

using Words = std::vector<std::u32string>;

/// The board's rows, filling from the left.
class Draft {
public:
    bool Place(const std::u32string& word, int row) {
        if (std::ssize(rows[row]) + std::ssize(word) > board::RowLength(row)) return false;
        // The blank is not counted in the check above, so a word that fills the row exactly makes
        // it one cell too long until Layout cuts it.
        rows[row] += word + board::kEmptyCell;
        return true;
    }

    std::string Layout() const {
        std::u32string layout;
        for (int row = 0; row < board::kRows; ++row) {
            std::u32string cells = rows[row];
            // A long row with cells to spare starts under the short ones.
            const bool indent = board::RowLength(row) == board::kColumns && cells.size() < board::kColumns;
            // The size includes the blank after the last word: a word of kColumns - 2 letters is
            // indented, one of kColumns - 1 is not.
            if (indent) cells.insert(cells.begin(), board::kEmptyCell);
            cells.resize(board::RowLength(row), board::kEmptyCell);
            layout += cells;
        }
        return core::ToUtf8(layout);
    }

private:
    std::array<std::u32string, board::kRows> rows;
};

Words Split(std::string_view text) {
    // One word to begin with keeps back() valid. Two blanks in a row yield an empty word, which
    // counts as a word and takes a cell.
    Words words(1);
    for (const char32_t character : core::ToCodePoints(text)) {
        if (character == U' ') {
            words.emplace_back();
        } else {
            words.back() += character;
        }
    }
    return words;
}

/// Two or three words keep to the middle rows; the shorter outer word shares a row with the middle one if it can.
std::vector<int> RowsOfShortText(const Words& words) {
    if (words.size() == 2) return {1, 2};
    const std::size_t first = words[0].size(), last = words[2].size();
    if (words[1].size() + 1 + std::min(first, last) > board::kColumns) return {0, 1, 2};
    // Where they fit, lengths 3, 6, 5 give rows 1, 1, 2 and lengths 5, 6, 3 give rows 1, 2, 2.
    return {1, first <= last ? 1 : 2, 2};
}

bool PlaceShortText(const Words& words, Draft& draft) {
    const auto rows = RowsOfShortText(words);
    bool complete = true;
    // &= does not short-circuit, so the words after a failed one are still placed.
    for (std::size_t i = 0; i < words.size(); ++i) complete &= draft.Place(words[i], rows[i]);
    return complete;
}

bool FillRowByRow(const Words& words, Draft& draft) {
    int row = 0;
    for (const auto& word : words) {
        // The row never goes back, so a later short word cannot fill a gap further up and the
        // words stay in order.
        while (!draft.Place(word, row)) {
            if (++row == board::kRows) return false;
        }
    }
    return true;
}

}  // namespace

std::string AutoArranger::AutoArrange(std::string_view text) {
    const Words words = Split(text);
    Draft draft;
    const bool isShort = words.size() == 2 || words.size() == 3;
    if (!(isShort ? PlaceShortText(words, draft) : FillRowByRow(words, draft))) errorResults.emplace_back(text);

    std::string layout = draft.Layout();
    engine::LogInfo("Auto arranged raw text:  {}", layout);
    return layout;
}

}  // namespace quorvex::flow
