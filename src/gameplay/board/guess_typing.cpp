/*
 * Lists the hidden cells as blanks and fills them like a stack. The typed count is also the index
 * of the next blank, so writing, deleting and the cursor stay in step.
 */
#include "gameplay/board/guess_typing.h"

#include <algorithm>

namespace quorvex::gameplay {

using core::Letter;

GuessTyping::GuessTyping(std::span<const Letter> quote, const std::function<bool(Letter)>& isRevealed) {
    for (int cell = 0; cell < std::ssize(quote); ++cell) {
        if (quote[cell] != Letter::None && !isRevealed(quote[cell])) blanks.push_back({cell, quote[cell]});
    }
}

void GuessTyping::Write(Letter letter) {
    if (letter != Letter::None && !IsLastLetterSet()) blanks[typedCount++].typed = letter;
}

void GuessTyping::Delete() {
    if (typedCount > 0) blanks[--typedCount].typed = Letter::None;
}

std::optional<int> GuessTyping::Cursor() const {
    if (IsLastLetterSet()) return std::nullopt;
    return blanks[typedCount].cell;
}

bool GuessTyping::IsCorrect() const {
    // An untyped blank holds None and so never matches, which makes a partial guess wrong. With no
    // blanks at all the guess is correct.
    return std::ranges::all_of(blanks, [](const Blank& blank) { return blank.typed == blank.required; });
}

}  // namespace quorvex::gameplay
