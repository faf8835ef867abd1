/*
 * Checks when and to whom the board pays money as letters open. The fixture raises the events that
 * the wheel and the keyboard would raise and speeds up the animations, so that moves come close
 * together while coins are still on their way. Money is compared both in the level's own state and
 * in the score text, which can lag behind it.
 */
#include <algorithm>

#include "gameplay/level/tween_accelerate_manager.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using gameplay::MainLevelController;
using gameplay::TweenAccelerateManager;

/// Makes the player's moves on the hub, so that they follow each other faster than any finger could make them.
class BoardPayment : public LevelScenario {
protected:
    static constexpr int kSlotMoney = 7500;

    // Past the opening levels, which start with most of their vowels open.
    BoardPayment() { StartInLevel(30); }

    // Returns once the move is over, though coins may still be in the air at that point.
    void Name(Letter letter, core::KeyboardMode mode, core::ButtonType type, float speed) {
        MainLevelController::MainLevelEvents().KeyboardButtonPressedEvent.Raise(core::LetterObj::Of(letter), mode,
                                                                                type);
        TweenAccelerateManager::AccelerateTweens(speed, 1, true);
        WaitFor("the end of the move", [this] { return Controller().Bus().step != Step::ShowMove; });
    }
    // The wheel's result has to come first, because it sets what each opened cell pays.
    void NameConsonant(Letter letter, float speed) {
        MainLevelController::MainLevelEvents().PlayerSlotWheelResultActionEvent.Raise(
            {.type = Slot::_7500_Dollars, .m_money = kSlotMoney});
        Name(letter, core::KeyboardMode::ConsonantInput, core::ButtonType::Consonant, speed);
    }
};

TEST_F(BoardPayment, TheWinningCellsArePaidBeforeTheWinAtAnySpeed) {
    // All vowels are opened first so that a consonant, which pays, makes the winning move. The
    // list shrinks with each move, so its front is read anew each time.
    while (!Level().HiddenVowelLetters().empty()) {
        Name(Level().HiddenVowelLetters().front(), core::KeyboardMode::VowelInput, core::ButtonType::Vowel, 50);
    }
    const auto cells = std::ssize(Level().HiddenConsonantLetters());
    // Stays at -1 if the win is never raised, which no sum of payments could be mistaken for.
    int moneyAtTheWin = -1;
    Object listener;
    MainLevelController::MainLevelEvents().WinEvent.Subscribe(listener,
                                                              [&] { moneyAtTheWin = Level().Player().CurrentMoney(); });

    while (!Level().HiddenConsonantLetters().empty()) NameConsonant(Level().HiddenConsonantLetters().front(), 500);

    EXPECT_EQ(moneyAtTheWin, cells * kSlotMoney);
}

TEST_F(BoardPayment, CoinsInTheAirStayThePlayersWhenTheTurnPasses) {
    // The opponents pass, so no one else's money can change.
    ForceOpponents(gameplay::BotDecision::Pass);
    const Letter letter = Level().HiddenConsonantLetters().front();
    // A letter pays once for each cell it opens: two cells would earn 15,000.
    const auto earned = std::ranges::count(Level().HiddenConsonantLetters(), letter) * kSlotMoney;

    NameConsonant(letter, 50);
    // The score text has not caught up yet, which proves that the turn passes with coins still
    // flying.
    EXPECT_NE(TextOf("LevelScore/scoreText"), std::to_string(earned));
    MainLevelController::MainLevelEvents().NextPlayerEvent.Raise();
    Wait(1.5);
    // The text now belongs to the next player, who has nothing, and late coins must not be added
    // to it.
    EXPECT_EQ(TextOf("LevelScore/scoreText"), "0");
    Wait(3);
    Controller().Bus().UpdateScoreText(false, Level().Player());

    EXPECT_EQ(State()["level"]["money"], nlohmann::ordered_json::array({earned, 0, 0}));
    EXPECT_EQ(TextOf("LevelScore/scoreText"), std::to_string(earned));
}

TEST_F(BoardPayment, AHammeredVowelEarnsTheSlotAndABoughtOneCostsItsPrice) {
    gameplay::MainLevelEvents& events = MainLevelController::MainLevelEvents();
    const Letter vowel = Level().HiddenVowelLetters().front();
    const auto earned = std::ranges::count(Level().HiddenVowelLetters(), vowel) * kSlotMoney;
    // Sockets are numbered by their position in the quote, so the first match gives the cell to
    // tap.
    const auto cell = std::ranges::find(Level().QuoteLetters(), vowel) - Level().QuoteLetters().begin();
    const int price = Level().Player().BUY_VOWEL_COST();

    events.PlayerSlotWheelResultActionEvent.Raise({.type = Slot::_7500_Dollars, .m_money = kSlotMoney});
    events.HammerBoosterUsedEvent.Raise();
    Tap(fmt::format("Socket_{}", cell));
    WaitForStep(Step::ChooseAction);
    EXPECT_EQ(Level().Player().CurrentMoney(), earned);

    // Buying takes the price once from the money just earned, and doubles the price of the next
    // vowel.
    Name(Level().KeyboardUnselectedVowelLetters().front(), core::KeyboardMode::VowelInput, core::ButtonType::Vowel, 1);
    EXPECT_EQ(Level().Player().CurrentMoney(), earned - price);
    EXPECT_EQ(Level().Player().BUY_VOWEL_COST(), 2 * price);
}

}  // namespace
}  // namespace quorvex::test
