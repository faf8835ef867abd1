/*
 * Plays an opponent's turn by rolling dice against its tier's table. DecideBotMove picks the next
 * move, and ChooseConsonantLetter, BuyVowel or Guess then carries it out. State passes between
 * them in the object: the spin count selects the chance of a right letter, and a guess made
 * because few letters are left brings its own chance of being right.
 */
#include "gameplay/opponents/bot_moves.h"

#include "core/ui/debug_log_panel.h"
#include "gameplay/opponents/bot.h"

namespace quorvex::gameplay {
namespace {

using core::Constants;

template <typename... Args>
void Tell(fmt::format_string<Args...> format, Args&&... args) {
    core::DebugLogPanel::DebugOutput(fmt::format(format, std::forward<Args>(args)...));
}

void DebugLogMovementPossibility(int roll, int chance, std::string_view outcome, std::string_view prefix) {
    Tell(" ==> {0}%{1} {2} %{3} {4}", prefix, roll, roll < chance ? "<" : ">=", chance, outcome);
}

/// Rolls against a chance in percent, and logs the roll with what came of it.
bool Roll(Random& dice, int chance, std::string_view ifUnder, std::string_view otherwise,
          std::string_view prefix = {}) {
    // A roll equal to the chance fails: with a chance of 40, 39 is under and 40 is not.
    const int roll = dice.Range(0, 100);
    const bool under = roll < chance;
    DebugLogMovementPossibility(roll, chance, under ? ifUnder : otherwise, prefix);
    return under;
}

int DefaultGuessChance(BotDifficicultyTierEnum tier) {
    using enum BotDifficicultyTierEnum;
    return static_cast<int>(tier == Difficult ? Constants::BOT_DIFFICULT_GUESS_TRUE_MULTIPLIER
                            : tier == Regular ? Constants::BOT_REGULAR_GUESS_TRUE_MULTIPLIER
                                              : Constants::BOT_EASY_GUESS_TRUE_MULTIPLIER);
}

}  // namespace

BotMoves BotMoves::CreateBotDifficultyFromTier(BotDifficicultyTierEnum tier) {
    using enum BotDifficicultyTierEnum;
    return BotMoves(tier == Regular || tier == Difficult ? tier : Easy);
}

// The order sets the priority: a vowel, then a guess when few letters are left, then a spin. The
// early guess waits for the opponent's second turn.
BotDecision BotMoves::DecideBotMove(const Bot& bot, const MainLevelLocalData& level, Random& dice) {
    Tell("==> {} bot {} deciding...", NameOf(tier), bot.ContestantName);
    if (WantsVowel(bot, level, dice)) return BotDecision::BuyVowel;
    if (bot.BotTurnCount() > 1 && TryFewLettersLeftSituation(level, dice)) return BotDecision::Guess;
    // Without a hidden consonant a spin could not lead to a right letter. No special chance is set
    // on this path, so Guess uses the tier's own.
    if (level.HiddenConsonantLetters().empty()) {
        Tell("==> no decision made, Guessing");
        return BotDecision::Guess;
    }
    // Counted when the spin is decided, so ChooseConsonantLetter finds the number of the current
    // spin.
    IncrementSpinCount();
    if (tier == BotDifficicultyTierEnum::Difficult) {
        Tell("==> spinning  for {0}. spincount", botSpinCount);
    } else {
        Tell("==> spinning for {0}. spincount", botSpinCount);
    }
    return BotDecision::Spin;
}

bool BotMoves::WantsVowel(const Bot& bot, const MainLevelLocalData& level, Random& dice) {
    if (alreadyBoughtVowel || level.HiddenVowelLetters().empty()) return false;
    if (bot.CurrentMoney() < bot.BUY_VOWEL_COST()) return false;
    if (table.vowelOnlyAfterConsonants && !level.HiddenConsonantLetters().empty()) return false;
    // Set before the roll, so a refusal also uses up the turn's chance. The checks above leave it
    // unset, so an opponent short of money can still get its chance later in the same turn.
    alreadyBoughtVowel = true;
    if (table.vowelChance >= 100) {
        Tell("==> botHasEnoughMoneyToBuyVowel and stillMoreVowelsInQuote, buying vowel");
        return true;
    }
    return Roll(dice, table.vowelChance, "botHasEnoughMoneyToBuyVowel and stillVowelsInQuote buying vowel",
                "botHasEnoughMoneyToBuyVowel and stillVowelsInQuote but not buying vowel");
}

bool BotMoves::TryFewLettersLeftSituation(const MainLevelLocalData& level, Random& dice) {
    const auto lettersLeft = std::ssize(level.HiddenConsonantLetters()) + std::ssize(level.HiddenVowelLetters());
    // The first row that fits wins, so the order of rows matters. With rows for 2 and then 5
    // hidden letters, 3 letters left select the second.
    const auto row = std::ranges::find_if(table.fewLetters, [&](const auto& few) { return lettersLeft <= few.hidden; });
    if (row == table.fewLetters.end()) return false;

    const auto guessing = fmt::format("-> Guessing with {0}% correct possibility", row->right);
    if (level.HiddenConsonantLetters().empty()) {
        Tell("only {0} letters left and no other option but guessing {1}", lettersLeft, guessing);
    } else if (!Roll(dice, row->guess, guessing, "-> Few letters but did not choose to guess...",
                     fmt::format("only {0} letters left ", lettersLeft))) {
        return false;
    }
    // Kept for the next call of Guess, and set only once the opponent has settled on guessing.
    forceCorrectGuessPossibility = row->right;
    return true;
}

Letter BotMoves::ChooseConsonantLetter(MainLevelLocalData& level, Random& dice) {
    // The count must be at least 1 before it is used as an index. It wraps after the last entry:
    // with three entries, the spins use indexes 0, 1, 2 and then 0 again.
    if (botSpinCount == 0) IncrementSpinCount();
    const int chance = table.rightLetterChanceBySpin[botSpinCount - 1];
    return Roll(dice, chance, "-> choosing correct letter", "-> choosing incorrect letter")
               ? level.GetRandomCorrectUnselectedConsonant(true, dice)
               : level.GetRandomIncorrectUnselectedConsonant(true, dice);
}

Letter BotMoves::BuyVowel(MainLevelLocalData& level, Random& dice) {
    alreadyBoughtVowel = true;
    return level.GetRandomUnselectedVowel(true, dice);
}

std::optional<bool> BotMoves::Guess(Random& dice) {
    // Has to be read before the exchange below empties the forced chance.
    const bool noChoice = tier == BotDifficicultyTierEnum::Easy && !forceCorrectGuessPossibility;
    const char* right = noChoice ? "-> no choice and guessed correct" : "-> guessed correct";
    // The forced chance serves one guess and is cleared by it; without one, the tier's default
    // applies.
    const int chance = std::exchange(forceCorrectGuessPossibility, {}).value_or(DefaultGuessChance(tier));
    if (Roll(dice, chance, right, "-> guessed incorrect")) return true;
    // Only a guess that has already failed its roll can turn into a pass, so passing never costs a
    // right answer.
    if (!dice.Chance(table.passInsteadOfWrongGuess)) return false;
    Tell("-> passed");
    return std::nullopt;
}

}  // namespace quorvex::gameplay
