#pragma once

#include <vector>

#include "core/localization/letter.h"

namespace quorvex::flow {

/// One word of a quotation, as a run of cells in one row.
struct WordInQuote {
    bool FirstWordOfTheRow = false;
    std::vector<core::Letter> Letters;
    std::vector<int> LetterIdxs;

    void AddLetterSocket(int socketIdx, core::Letter letter) {
        Letters.push_back(letter);
        LetterIdxs.push_back(socketIdx);
    }

    int FirstLetterIdx() const { return LetterIdxs.front(); }
    int LastLetterIdx() const { return LetterIdxs.back(); }
    int LetterCount() const { return static_cast<int>(Letters.size()); }
};

}  // namespace quorvex::flow
