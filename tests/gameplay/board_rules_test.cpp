/*
 * Checks the rules that decide what happens to cells, turns, money and coins, and the cursor with
 * which a player types a guess. The rules are plain functions of a quotation, a result or an
 * amount, so they are tried on tables of cases with no level behind them. The typing tests share
 * one short quotation in which the A's are already open. There the order of calls matters, because
 * each letter written or deleted moves the cursor for the next.
 */
#include "gameplay/board/board_rules.h"

#include <gmock/gmock.h>

#include "gameplay/board/guess_typing.h"
#include "gameplay/state/contestant.h"

namespace quorvex::gameplay {
namespace {

using enum core::Letter;
using board_rules::NextTurn;
using testing::ElementsAre;
using testing::IsEmpty;

// The indices matter to the tests below: A is at 1, 4 and 7, T at 2, S at 5 and E at 6, while 0
// and 3 hold no letter.
constexpr std::array kQuote{None, A, T, None, A, S, E, A};

struct Opponent final : Contestant {
    Opponent() : Contestant("Olive", nullptr) {}
    bool IsPlayer() const override { return false; }
};

// With the A's open and two cells without a letter, the cells left to type are 2, 5 and 6, in that
// order.
GuessTyping TypingWithAOpen() {
    return {kQuote, [](core::Letter letter) { return letter == A; }};
}

TEST(BoardRules, CellsOpenInReadingOrderUnlessOneWasTapped) {
    EXPECT_THAT(board_rules::OpeningOrder(kQuote, A), ElementsAre(1, 4, 7));
    // With a tapped cell the expected orders go by distance from it. From 4, both 1 and 7 are
    // three cells away and the lower index goes first; from 7, cell 4 is nearer than 1.
    EXPECT_THAT(board_rules::OpeningOrder(kQuote, A, 4), ElementsAre(4, 1, 7));
    EXPECT_THAT(board_rules::OpeningOrder(kQuote, A, 7), ElementsAre(7, 4, 1));
    EXPECT_THAT(board_rules::OpeningOrder(kQuote, Z), IsEmpty());
    // None does occur in the quotation, at 0 and 3, but a cell without a letter is never to be
    // opened.
    EXPECT_THAT(board_rules::OpeningOrder(kQuote, None), IsEmpty());
}

TEST(BoardRules, ALetterKeepsTheTurnSpendsTheSecondChanceOrPassesIt) {
    Player player("Me", nullptr);
    const struct {
        CheckResult result;
        NextTurn next;
    } cases[] = {
        {{.opener = &player, .secondChanceHintUsed = true, .correct = true}, NextTurn::KeepTurn},
        {{.opener = &player, .secondChanceHintUsed = true}, NextTurn::SpendSecondChance},
        {{.opener = &player}, NextTurn::PassTurn},
    };
    for (const auto& [result, next] : cases) EXPECT_EQ(board_rules::NextTurnOf(result), next);
}

TEST(BoardRules, OnlyAPlainlyBoughtVowelCostsAndOnlyAHammeredOnePays) {
    Player player("Me", nullptr);
    // The money equals the first price exactly, which must still be enough. In the second case the
    // price of 5000 exceeds it and nothing is charged.
    player.SetMoney(2500);
    const struct {
        VowelCheckResult result;
        int charge, earnings;
    } cases[] = {
        {{{.opener = &player, .singleScore = 750}, 2500}, 2500, 0},
        {{{.opener = &player}, 5000}, 0, 0},
        {{{.opener = &player, .boughtWithGem = true}, 2500}, 0, 0},
        {{{.opener = &player, .secondChanceHintUsed = true}, 2500}, 0, 0},
        {{{.opener = &player, .hammerBoosterUsed = true, .singleScore = 750}, 0}, 0, 750},
    };
    for (const auto& [result, charge, earnings] : cases) {
        EXPECT_EQ(board_rules::VowelCharge(result), charge);
        EXPECT_EQ(board_rules::EarningsPerCell(result), earnings);
    }
}

TEST(BoardRules, LargerAmountsFlyAsMoreCoins) {
    for (const auto& [amount, coins] : {std::pair{1000, 1}, {1250, 3}, {3000, 5}, {7500, 7}, {50000, 10}}) {
        EXPECT_EQ(board_rules::CoinCount(amount), coins) << amount;
    }
}

TEST(GuessTyping, TheCursorStepsOverOpenCellsBothWaysAndStopsAtTheEnds) {
    GuessTyping typing = TypingWithAOpen();
    // The cursor already stands on the first cell to type, so deleting has nothing to go back to
    // and leaves it at 2.
    typing.Delete();
    EXPECT_EQ(typing.Cursor(), 2);
    typing.Write(T);
    // From 2 the cursor passes 3, which has no letter, and 4, where an A is open.
    EXPECT_EQ(typing.Cursor(), 5);
    typing.Write(S);
    EXPECT_FALSE(typing.IsLastLetterSet());
    typing.Write(E);
    // All cells are filled by now, so the extra Z must be ignored and not overwrite the E.
    typing.Write(Z);
    EXPECT_EQ(typing.Cursor(), std::nullopt);
    EXPECT_TRUE(typing.IsCorrect());

    for (const int cell : {6, 5, 2, 2}) {
        typing.Delete();
        EXPECT_EQ(typing.Cursor(), cell);
        EXPECT_FALSE(typing.IsCorrect());
    }
}

TEST(GuessTyping, TheRightLettersInTheWrongOrderAreWrong) {
    GuessTyping typing = TypingWithAOpen();
    // S and T land in each other's cells, 2 and 5, so a comparison that ignored position would
    // accept the guess.
    for (const core::Letter letter : {S, T, E}) typing.Write(letter);
    EXPECT_TRUE(typing.IsLastLetterSet());
    EXPECT_FALSE(typing.IsCorrect());
}

}  // namespace
}  // namespace quorvex::gameplay
