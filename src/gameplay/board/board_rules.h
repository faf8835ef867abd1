#pragma once

#include <optional>
#include <span>
#include <vector>

#include "gameplay/board/check_result.h"

/// What a named letter opens, pays and costs, and what follows from it.
namespace quorvex::gameplay::board_rules {

/// The cells that hold the letter, in reading order, except that a tapped one changes places with the first.
std::vector<int> OpeningOrder(std::span<const core::Letter> quote, core::Letter letter, std::optional<int> tapped = {});

enum class NextTurn { KeepTurn, SpendSecondChance, PassTurn };

/// Once the letter's cells are open, in a level that the move did not decide.
NextTurn NextTurnOf(const CheckResult& result);

/// Only the hammer makes a vowel pay.
int EarningsPerCell(const VowelCheckResult& result);
/// What the buyer pays out of the level's money, which is nothing for a vowel that came another way.
int VowelCharge(const VowelCheckResult& result);
/// How many coins carry an amount to the score.
int CoinCount(int amount, int forSmallAmounts = 1);

}  // namespace quorvex::gameplay::board_rules
