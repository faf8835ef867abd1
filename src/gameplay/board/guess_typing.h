#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/localization/letter.h"

namespace quorvex::gameplay {

/// A guess at the whole quotation, typed into its hidden cells in reading order. Open cells are stepped over.
class GuessTyping {
public:
    /// A cell to fill.
    struct Blank {
        int cell = 0;
        core::Letter required = core::Letter::None, typed = core::Letter::None;
    };

    GuessTyping() = default;
    /// `quote` has a letter or `None` for each cell of the board.
    GuessTyping(std::span<const core::Letter> quote, const std::function<bool(core::Letter)>& isRevealed);

    /// Does nothing once every blank is filled.
    void Write(core::Letter letter);
    /// Takes back the letter typed last, if there is one.
    void Delete();

    /// The cell that takes the next letter.
    std::optional<int> Cursor() const;
    bool IsLastLetterSet() const { return typedCount == blanks.size(); }
    bool IsCorrect() const;
    std::span<const Blank> Blanks() const { return blanks; }

private:
    std::vector<Blank> blanks;
    std::size_t typedCount = 0;
};

}  // namespace quorvex::gameplay
