#pragma once

#include <vector>

#include "core/localization/letter.h"
#include "engine/engine.h"

namespace quorvex::gameplay {

class Contestant;
class LetterSocket2;

/// What the board found for a letter or a guess.
struct CheckResult {
    /// Who named the letter, and so who is paid for its cells, whoever has the turn by then.
    Contestant* opener = nullptr;
    /// The second chance was armed.
    bool secondChanceHintUsed = false;
    bool hammerBoosterUsed = false;
    bool boughtWithGem = false;
    bool correct = false;
    core::Letter letter = core::Letter::None;
    /// In the order in which they open.
    std::vector<Handle<LetterSocket2>> boardMatchedSockets;
    /// Money for each opened cell.
    int singleScore = 0;

    int TotalScore() const { return singleScore * static_cast<int>(boardMatchedSockets.size()); }
};

struct ConsonantCheckResult : CheckResult {};

struct VowelCheckResult : CheckResult {
    /// 0 for the hammer.
    int cost = 0;
};

struct GuessCheckResult : CheckResult {};

}  // namespace quorvex::gameplay
