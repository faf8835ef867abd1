/*
 * Plays one opponent's move as a chain of coroutines. Decide picks the kind of move, and the
 * matching routine shows it on the bot's panel and the board, pausing between cards. A spin or a
 * vowel settles its letter and result before the first pause, then hands them to NameLetter, which
 * leaves the next step to the board's reveal. A pass or a spin without money raises
 * NextPlayerEvent, and a guess raises GuessCheckResult.
 */
#include "gameplay/opponents/bot_round.h"

#include <optional>

#include "core/ui/debug_log_panel.h"
#include "flow/game_manager.h"
#include "gameplay/board/my_board_controller_main.h"
#include "gameplay/level/tween_accelerate_manager.h"
#include "gameplay/opponents/bot.h"
#include "level_ui/cards/bot_display_panel.h"

namespace quorvex::gameplay {
namespace {

constexpr float kCardSeconds = 2;

auto CardIsRead() {
    return TweenAccelerateManager::WaitForSecondsAccelerated(kCardSeconds);
}

void LightBoard(const BotRound& round, bool good) {
    round.parts.boardController->BoardEffect(good ? BoardOutlineEffectMode::Correct : BoardOutlineEffectMode::Fault);
}

/// The reveal raises what follows.
template <std::derived_from<CheckResult> Result>
Task<> NameLetter(BotRound round, Result result) {
    round.hub.RegisterSelectedLetterEvent.Raise(result.letter);
    round.parts.botDisplayPanel->ShowBotLetterCheckResults(result);
    LightBoard(round, result.correct);
    co_await round.parts.boardController->ShowResultOfSelectedLetters(result, {.particles = false, .haptics = false});
}

// The slot, the letter and what it finds are settled before the wheel turns, which is only for show.
Task<> Spin(BotRound round) {
    const SlotWheelUnit slot = round.bus.GetRandomSlotWheelUnit();
    std::optional<ConsonantCheckResult> result;
    // A slot without money leaves the result empty, and the rest of the routine reads that
    // emptiness as a lost turn.
    if (slot.IsMoney()) {
        const Letter letter = round.bot.BotMoves.ChooseConsonantLetter(round.level, App().dice);
        result = round.parts.boardController->CheckConsonantInQuote(letter, slot.m_money);
    }
    round.parts.botDisplayPanel->EnableBotSpinWheel();
    round.bus.Spin(slot, kCardSeconds, true, false);
    co_await CardIsRead();

    round.parts.botDisplayPanel->ShowBotSlotWheelResult(slot);
    if (!result) LightBoard(round, false);
    co_await CardIsRead();

    // Only the player loses money by going bankrupt.
    if (!result) co_return round.hub.NextPlayerEvent.Raise();
    co_await NameLetter(round, *std::move(result));
}

Task<> BuyVowel(BotRound round) {
    // The price must be read before the count goes up, since it is the base price times one more
    // than the vowels bought. With a base of 100 the first vowel costs 100, the second 200, and
    // the third and later ones 300, because the count stops at 2.
    const int cost = round.bot.BUY_VOWEL_COST();
    const Letter letter = round.bot.BotMoves.BuyVowel(round.level, App().dice);
    const VowelCheckResult result = round.parts.boardController->CheckVowelInQuote(letter, cost, 0);
    round.bot.AddMoney(-cost);
    round.bot.IncreaseVowelBoughtCount(1);
    round.bus.UpdateScoreText(true, round.bot);
    round.parts.botDisplayPanel->EnableBotBuyingVowel();
    co_await CardIsRead();
    co_await NameLetter(round, result);
}

Task<> Pass(BotRound round) {
    round.parts.botDisplayPanel->EnableBotPassed();
    LightBoard(round, false);
    co_await CardIsRead();
    round.hub.NextPlayerEvent.Raise();
}

Task<> Guess(BotRound round) {
    // There are three outcomes: an empty value means that the bot declines to guess and passes,
    // while true and false are guesses that get a card.
    const std::optional<bool> right = round.bot.BotMoves.Guess(App().dice);
    if (!right) co_return co_await Pass(round);

    round.parts.botDisplayPanel->EnableBotMakingGuess();
    co_await CardIsRead();
    if (!*right) {
        round.parts.botDisplayPanel->EnableBotGuessedIncorrect();
        LightBoard(round, false);
        co_await CardIsRead();
    }
    // Right and wrong guesses both end here, a wrong one after a second card, so the handler of
    // the event settles whose turn follows.
    round.hub.GuessCheckResult.Raise({{.opener = &round.bot, .correct = *right}});
}

BotDecision Decide(const BotRound& round) {
    Bot& bot = round.bot;
    core::DebugLogPanel::DebugOutput(fmt::format("{0} - {1} deciding...", NameOf(bot.Tier()), bot.ContestantName),
                                     "yellow");
    // The bot decides before the test setting is looked at, so a test decision replaces the answer
    // but doesn't skip the call.
    const BotDecision decision = bot.BotMoves.DecideBotMove(bot, round.level, App().dice);
    const auto& test = flow::GameManager::TestParameters();
    return test.TestMode && test.botTestDecision != BotDecision::None ? test.botTestDecision : decision;
}

}  // namespace

// This is a plain function that returns the chosen coroutine's task, so the decision is made
// during the call itself. The round goes on by value because it must survive the pauses in the
// coroutine's own frame.
Task<> BotRoundCoroutine(BotRound round) {
    switch (Decide(round)) {
        case BotDecision::Spin: return Spin(round);
        case BotDecision::BuyVowel: return BuyVowel(round);
        case BotDecision::Guess: return Guess(round);
        default: return Pass(round);
    }
}

}  // namespace quorvex::gameplay
