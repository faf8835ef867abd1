/*
 * Stateless rules that turn a letter, a check result or an amount into cells to open, the next
 * turn, money and coins.
 */
#include "gameplay/board/board_rules.h"

#include <algorithm>

#include "gameplay/state/contestant.h"

namespace quorvex::gameplay::board_rules {

std::vector<int> OpeningOrder(std::span<const core::Letter> quote, core::Letter letter, std::optional<int> tapped) {
    std::vector<int> cells;
    if (letter == core::Letter::None) return cells;
    for (int cell = 0; cell < std::ssize(quote); ++cell) {
        if (quote[cell] != letter) continue;
        cells.push_back(cell);
        // The tapped cell has just been added at the back, so the swap brings it to the front. For
        // cells 2, 5 and 9 with 5 tapped, the order becomes 5, 2, 9.
        if (cell == tapped) std::swap(cells.front(), cells.back());
    }
    return cells;
}

NextTurn NextTurnOf(const CheckResult& result) {
    if (result.correct) return NextTurn::KeepTurn;
    return result.secondChanceHintUsed ? NextTurn::SpendSecondChance : NextTurn::PassTurn;
}

int EarningsPerCell(const VowelCheckResult& result) {
    return result.hammerBoosterUsed && result.cost <= 0 ? result.singleScore : 0;
}

int VowelCharge(const VowelCheckResult& result) {
    const bool free = result.boughtWithGem || result.secondChanceHintUsed || result.hammerBoosterUsed;
    // A buyer with less than the cost pays nothing rather than a part; one with exactly the cost
    // pays in full.
    return free || result.opener->CurrentMoney() < result.cost ? 0 : result.cost;
}

int CoinCount(int amount, int forSmallAmounts) {
    // 1000 still counts as small, while 1001 gives 3 coins, 3000 gives 5, 7500 gives 7 and 50000
    // gives 10.
    if (amount <= 1000) return forSmallAmounts;
    if (amount < 3000) return 3;
    if (amount < 7500) return 5;
    return amount < 50000 ? 7 : 10;
}

}  // namespace quorvex::gameplay::board_rules
