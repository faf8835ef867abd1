/*
 * Plays main levels from the menu onwards and checks turns, money, boosters and the clock. `Begin`
 * enters the level, makes the opponents pass and counts each handover of the turn in
 * `turnChanges`. With three contestants, a count of 3 back at `ChooseAction` means that the player
 * lost the turn once, and 0 means that it was kept. Results are read partly from the level's data
 * and partly from the JSON of `State`, where the player's money comes first.
 */
#include "core/player/player_data.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "gameplay/level/tween_accelerate_manager.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using gameplay::BotDecision;
using gameplay::TweenAccelerateManager;
using BoosterType = core::Booster::BoosterType;

/// Past the opening, whose levels are short and mostly given away.
constexpr int kLevelsPlayed = 30;
// Has to match the slot `_1500_Dollars`, which `PlayConsonant` and the tests spin.
constexpr int kSlotMoney = 1500;

class MainLevel : public LevelScenario {
protected:
    // The subscription needs the level's controller, so it comes after the level has started.
    // Passing opponents leave the board and the purses alone, so changes come from the player
    // unless a test forces another decision.
    void Begin() {
        StartInLevel(kLevelsPlayed);
        ForceOpponents(BotDecision::Pass);
        Controller().MainLevelEvents().NextPlayerEvent.Subscribe(Controller(), [this] { ++turnChanges; });
    }

    nlohmann::ordered_json LevelState() { return State()["level"]; }
    Step CurrentStep() { return Controller().Bus().step; }
    // Needs a consonant that is still hidden. The answer changes as letters open, so tests that
    // need the same letter later keep a copy.
    Letter HiddenConsonant() { return Level().HiddenConsonantLetters().at(0); }
    int CellsOf(Letter letter) { return static_cast<int>(std::ranges::count(Level().QuoteLetters(), letter)); }
    std::string SocketOf(Letter letter) {
        const auto& cells = Level().QuoteLetters();
        // Names the first cell with that letter: if it first stands at index 4, the result is
        // `Socket_4`. A letter that isn't in the quotation gives an index one past the last cell.
        return fmt::format("Socket_{}", std::ranges::find(cells, letter) - cells.begin());
    }
    static int Owned(BoosterType type) { return core::PlayerData::OwnedBoosters().at(type).ownedCount; }
    void WaitForEnd() {
        WaitFor("the end", [this] { return CurrentStep() == Step::Ended; });
    }
    void WaitForClock(std::string_view time) {
        // The text must match exactly, so call this before the clock has gone past that time. The
        // limit of 70 seconds outlasts the longest clock, which starts at 01:00.
        WaitFor(
            time, [&] { return Shows("timerText") && TextOf("timerText") == time; }, 70);
    }

    /// Taps where these controls are now, all within a few frames, whatever becomes of them.
    void Mash(std::initializer_list<std::string> names) {
        // All positions are taken before the first tap, since that tap may hide or move the other
        // controls.
        std::vector<Vec2> points;
        for (const auto& name : names) points.push_back(Game().Find(name).value().rect.Center());
        for (const Vec2 point : points) Game().Tap(point);
    }

    void BuyHiddenVowel() {
        WaitForStep(Step::ChooseAction);
        Tap("buyVowelButton");
        WaitForStep(Step::ChooseVowel);
        TapKey(Level().HiddenVowelLetters().at(0));
    }

    int turnChanges = 0;
};

TEST_F(MainLevel, TheLastLetterWinsAndEveryCellIsPaidAtAnySpeed) {
    Begin();
    constexpr int kPurse = 100000;
    Level().Player().SetMoney(kPurse);
    int expected = kPurse;
    while (!Level().HiddenVowelLetters().empty()) {
        // Read before the purchase, because the price depends on how many vowels have been bought
        // already.
        expected -= Level().Player().BUY_VOWEL_COST();
        BuyHiddenVowel();
        WaitForStep(Step::ChooseAction);
    }
    EXPECT_FALSE(Game().CanTap("buyVowelButton"));

    // Added up before the first consonant is named, while the list is still full. It counts one
    // entry per hidden cell: three entries add 4500, even if two of them are the same letter.
    expected += kSlotMoney * static_cast<int>(Level().HiddenConsonantLetters().size());
    while (CurrentStep() != Step::Ended) {
        PlayConsonant(HiddenConsonant());
        // Hurries the reveal along, which must not cost the player the pay for any cell.
        TweenAccelerateManager::AccelerateTweens(50, 0, true);
        WaitFor("the reveal", [this] { return CurrentStep() != Step::ShowMove; });
    }
    EXPECT_EQ(LevelState()["ended"], "won");
    Wait(3);
    EXPECT_EQ(LevelState()["money"], nlohmann::ordered_json({expected, 0, 0}));
    EXPECT_EQ(turnChanges, 0);
    EXPECT_EQ(State()["levelsPlayed"], kLevelsPlayed + 1);
}

TEST_F(MainLevel, AWrongGuessPassesTheTurnAndARightOneWins) {
    Begin();
    const auto board = LevelState()["board"];
    TypeGuess(false);
    // Three taps in a row on controls that each could end the turn. Only one may count, or more
    // than three handovers would follow before the player's next move.
    Mash({"checkGuessButton", "checkGuessButton", "Key_Pass"});
    WaitForStep(Step::ChooseAction);
    EXPECT_EQ(turnChanges, 3);
    EXPECT_EQ(LevelState()["board"], board);

    WinLevel();
    EXPECT_EQ(LevelState()["ended"], "won");
    EXPECT_EQ(flow::LevelLoader::TotalMainLevelsWon(), 1);
}

TEST_F(MainLevel, OpponentsLeftToThemselvesFinishTheLevel) {
    Begin();
    ForceOpponents(BotDecision::None);
    // Nobody taps here. The player's 15 seconds for choosing an action have to run out first,
    // which fits within the 20 allowed.
    ASSERT_TRUE(Game().WaitUntil([this] { return CurrentStep() == Step::OpponentMove; }, 20));
    while (CurrentStep() != Step::Ended) {
        WaitFor(
            "the end of a move",
            [this] {
                // Done inside the condition, so it is repeated while the wait lasts and also
                // reaches animations that begin later in the opponents' moves.
                if (CurrentStep() == Step::OpponentMove) TweenAccelerateManager::AccelerateTweens(5, 0, false);
                return CurrentStep() == Step::ChooseAction || CurrentStep() == Step::Ended;
            },
            120);
        if (CurrentStep() == Step::ChooseAction) PassTurn();
    }
    EXPECT_EQ(LevelState()["ended"], "lost");
    EXPECT_EQ(LevelState()["money"][0], 0);
    EXPECT_EQ(State()["levelsPlayed"], kLevelsPlayed + 1);
    EXPECT_EQ(flow::LevelLoader::TotalMainLevelsWon(), 0);
}

TEST_F(MainLevel, AnOpponentIsPaidForItsCellsAndItsRightGuessLosesTheLevel) {
    Begin();
    ForceOpponents(BotDecision::Spin, Slot::_1500_Dollars);
    // Index 0 is the player, so this waits for the first opponent. One round may not be enough, as
    // a forced spin doesn't settle which consonant is named.
    while (Level().Contestants()[1]->RevealedLetters.empty()) {
        PassTurn();
        WaitForStep(Step::ChooseAction);
    }
    for (const auto& contestant : Level().Contestants()) {
        // Two opened cells make 3000. The player has opened none and must still have 0.
        EXPECT_EQ(contestant->CurrentMoney(), kSlotMoney * std::ssize(contestant->RevealedLetters));
    }
    LoseLevel();
    EXPECT_EQ(LevelState()["ended"], "lost");
}

TEST_F(MainLevel, OpponentsBuyOnlyTheVowelsOfTheLevelsAlphabet) {
    Begin();
    ForceOpponents(BotDecision::BuyVowel);
    // The end of the level also stops the loop, as no more vowels would be chosen after it.
    while (!Level().KeyboardUnselectedVowelLetters().empty() && CurrentStep() != Step::Ended) {
        if (CurrentStep() == Step::ChooseAction) PassTurn();
        Wait(1);
    }
    // Exactly these five, in whatever order: a vowel from another alphabet, such as Ö, would fail
    // here.
    EXPECT_THAT(Level().KeyboardSelectedVowelLetters(),
                testing::UnorderedElementsAre(Letter::A, Letter::E, Letter::I, Letter::O, Letter::U));
}

TEST_F(MainLevel, BankruptEmptiesOnlyThePlayersPurse) {
    Begin();
    for (const auto& contestant : Level().Contestants()) contestant->SetMoney(1200);
    // The opponents land on the same slot as the player, yet their 1200 must remain.
    ForceOpponents(BotDecision::Spin, Slot::BANKRUPT);
    Spin(Slot::BANKRUPT);
    Tap("BankruptSkipturnPopup/closeButton");
    WaitForStep(Step::ChooseAction);
    EXPECT_EQ(LevelState()["money"], nlohmann::ordered_json({0, 1200, 1200}));
    EXPECT_EQ(turnChanges, 3);
}

TEST_F(MainLevel, TheHammerOpensTheTappedLetterAndStopsTheClock) {
    Begin();
    const Letter letter = HiddenConsonant();
    Spin(Slot::_1500_Dollars);
    WaitForStep(Step::ChooseConsonant);
    // The second tap must not spend another hammer or take back the first.
    Mash({"hammerButton", "hammerButton"});
    // Longer than the 45 seconds given for naming a consonant, so a clock that still ran would
    // pass the turn and spoil the count below.
    Wait(50);
    // Both taps follow one hammer. The consonant comes first, so it alone is opened and paid, and
    // the vowel stays hidden.
    Mash({SocketOf(letter), SocketOf(Level().HiddenVowelLetters().at(0))});
    const auto vowels = Level().HiddenVowelLetters();
    WaitForStep(Step::ChooseAction);
    EXPECT_EQ(Level().Player().CurrentMoney(), kSlotMoney * CellsOf(letter));
    EXPECT_EQ(Level().HiddenVowelLetters(), vowels);
    EXPECT_EQ(Owned(BoosterType::Hint), 0);
    EXPECT_EQ(turnChanges, 0);
}

TEST_F(MainLevel, TheSecondChanceForgivesOneMiss) {
    Begin();
    Tap("secondChButton");
    Spin(Slot::SKIP_TURN);
    WaitForStep(Step::ChooseAction);
    EXPECT_EQ(turnChanges, 0);
    EXPECT_TRUE(Game().CanTap("burgerMenuButton"));

    PlayConsonant(MissingConsonant());
    // Checked while the first opponent moves, when the count is 1. By the player's next turn it
    // would have reached 3.
    WaitForStep(Step::OpponentMove);
    EXPECT_EQ(turnChanges, 1);
}

TEST_F(MainLevel, TheLuckySpinCannotGoBankrupt) {
    Begin();
    Tap("luckySpinButton");
    // The wheel is told to stop on the worst slot, and the booster has to overrule that.
    Spin(Slot::BANKRUPT);
    Wait(1);
    EXPECT_TRUE(Shows("getRichSign/signText"));
    WaitForStep(Step::ChooseConsonant);
    const Letter letter = HiddenConsonant();
    TapKey(letter);
    WaitForStep(Step::ChooseAction);
    // A lower bound, because the slot that replaces the bankrupt one isn't fixed: a letter in two
    // cells must bring at least 6000.
    EXPECT_GE(Level().Player().CurrentMoney(), 3000 * CellsOf(letter));

    Spin(Slot::_500_Dollars);
    Wait(1);
    EXPECT_TRUE(Shows("goodLuckSign/signText"));
}

TEST_F(MainLevel, TimeRunningOutPassesTheTurnOnceAndLateTapsDoNotCount) {
    Begin();
    WaitForClock("00:00");
    // These taps come when the clock already shows zero. None may start a spin or a guess, spend
    // the hammer or cause a second handover.
    Mash({"spinButton", "guessButton", "hammerButton"});
    WaitForStep(Step::ChooseAction);
    EXPECT_EQ(turnChanges, 3);
    EXPECT_FALSE(Logged("SpinButtonPressedEvent"));
    EXPECT_EQ(Owned(BoosterType::Hint), 1);
}

TEST_F(MainLevel, TheClockGivesEachChoiceItsOwnTime) {
    Begin();
    // Just the price of a first vowel, so the buy button leads to `ChooseVowel` and not to the
    // offer for gems. The missed consonant in between costs no money.
    Level().Player().SetMoney(2500);
    // The rows form one sequence, each starting from the step that the row before has reached. The
    // empty move just waits for the opponents to pass.
    const struct {
        std::function<void()> move;
        Step next;
        std::string_view time;
    } choices[] = {
        {[this] { Spin(Slot::_1500_Dollars); }, Step::ChooseConsonant, "00:45"},
        {[this] { TapKey(MissingConsonant()); }, Step::OpponentMove, "00:45"},
        {[] {}, Step::ChooseAction, "00:15"},
        {[this] { Tap("buyVowelButton"); }, Step::ChooseVowel, "00:45"},
        {[this] { Tap("Key_Back"); }, Step::ChooseAction, "00:15"},
        {[this] { Tap("guessButton"); }, Step::TypeGuess, "01:00"},
    };
    for (const auto& [move, next, time] : choices) {
        move();
        // `WaitForStep` won't do here: it waits another 0.6 seconds for the controls to settle,
        // and the clock could tick meanwhile.
        WaitFor(fmt::format("step {}", static_cast<int>(next)), [&] { return CurrentStep() == next; });
        // Read at once, before the clock has taken its first second.
        WaitFor(
            time, [&] { return Shows("timerText") && TextOf("timerText") == time; }, 0.5);
    }
}

TEST_F(MainLevel, AMoveMadeInTheLastSecondIsNotTimedOut) {
    Begin();
    Spin(Slot::_1500_Dollars);
    WaitForClock("00:01");
    TapKey(MissingConsonant());
    WaitForStep(Step::ChooseAction);
    // One round and no more: the miss passes the turn, and the second left on the clock must not
    // pass it again.
    EXPECT_EQ(turnChanges, 3);
    EXPECT_FALSE(Logged("TimeIsUpEvent"));
}

TEST_F(MainLevel, TheOutcomeStaysInSightBesideTheStreakBar) {
    Begin();
    Game().Debug("FailLevel");
    WaitForTappable("SandboxInterstitialAd/closeButton");
    Tap("SandboxInterstitialAd/closeButton");
    WaitForTappable("checkGuessButton");
    const Node& picture = *App().scenes.Tree().Find("youLostImage");
    const Rect bar = App().scenes.Tree().Find("InGameStreakBar")->WorldRect();
    EXPECT_TRUE(picture.IsActiveInHierarchy());
    // An active picture can still be invisible if its scale has stayed at zero.
    EXPECT_GT(picture.scale.x, 0);
    // Hung under the bar's right end, clear of the points and of the rewards over them.
    EXPECT_LT(picture.WorldRect().Center().y, bar.min.y);
    // Heights grow upwards, so the picture's centre lies below the bar's lower edge while its top
    // reaches above it. The extra 1 on the right allows for rounding.
    EXPECT_GT(picture.WorldRect().max.y, bar.min.y);
    EXPECT_LE(picture.WorldRect().max.x, bar.max.x + 1);
}

TEST_F(MainLevel, TheClockRunsUnderTheOfferOfAVowelAndClosesItUnpaid) {
    Begin();
    // Exactly the gems asked for a first vowel, so the offer could be paid. That they are still
    // there at the end shows that closing it took nothing.
    core::PlayerData::EncryptedDataContainerInstance().Gem.SetAmount(30);
    const auto hiddenVowels = Level().HiddenVowelLetters();
    Tap("buyVowelButton");
    // The clock for choosing a vowel starts at 00:45, so it has run for 15 seconds with the offer
    // open.
    WaitForClock("00:30");
    EXPECT_EQ(State()["popups"], nlohmann::ordered_json::array({"NotEnoughToBuyVowelPopup"}));

    WaitFor("the turn to pass", [this] { return turnChanges == 1; });
    EXPECT_TRUE(State()["popups"].empty());
    EXPECT_EQ(State()["gems"], 30);
    EXPECT_FALSE(Controller().Bus().vowelOwed);
    EXPECT_EQ(Level().HiddenVowelLetters(), hiddenVowels);
}

TEST_F(MainLevel, DoubleTapsMakeOneMove) {
    Begin();
    // Both letters are picked now, because the lists they come from change once a letter has been
    // named.
    const Letter letter = HiddenConsonant(), other = MissingConsonant();
    // `Spin` would tap the button just once, so the slot is set by hand. `Begin` has already
    // switched test mode on through `ForceOpponents`.
    flow::GameManager::TestParameters().playerTestSpinwheelUnit = Slot::_1500_Dollars;
    Mash({"spinButton", "spinButton", "guessButton", "buyVowelButton"});
    WaitForStep(Step::ChooseConsonant);
    Mash({"Key_" + ToString(letter), "Key_" + ToString(letter), "Key_" + ToString(other), "Key_Pass"});
    WaitForStep(Step::ChooseAction);
    // A letter in two cells pays 3000. Had the second tap on its key counted as well, the sum
    // would differ or the turn would be lost.
    EXPECT_EQ(Level().Player().CurrentMoney(), kSlotMoney * CellsOf(letter));
    EXPECT_FALSE(Level().IsSelected(other));
    EXPECT_EQ(turnChanges, 0);
}

TEST_F(MainLevel, RandomTapsNeverStallALevelOrPassATurnTwice) {
    Begin();
    ForceOpponents(BotDecision::None);
    Level().Player().SetMoney(10000);
    // A fixed seed, so that a failing run can be repeated with the same taps.
    Random fingers(4);
    Step last = CurrentStep();
    double since = 0;
    int rounds = 0;
    Controller().MainLevelEvents().NextPlayerEvent.Subscribe(Controller(), [&] { ++rounds; });
    for (int tap = 0; tap < 1500 && CurrentStep() != Step::Ended; ++tap) {
        // Reset before each tap, so the check below allows one handover per tap and not one in
        // all.
        rounds = 0;
        // Everywhere below the burger button.
        Game().Tap(Vec2{fingers.Range(0.f, 540.f), fingers.Range(400.f, 960.f)});
        ASSERT_LE(rounds, 1);
        // Progress is a handover or a change of step, and `std::exchange` stores the new step
        // while comparing the old one. After a handover the comparison is skipped, so `last`
        // catches up on the next tap.
        if (rounds > 0 || std::exchange(last, CurrentStep()) != CurrentStep()) since = App().clock.GameTime();
        // The longest clock is 60 seconds, so even a player who does nothing has to see a change
        // within 65.
        ASSERT_LT(App().clock.GameTime() - since, 65) << "Stalled in step " << static_cast<int>(last);
    }
}

TEST_F(MainLevel, ATurkishLevelIsPlayedWithItsOwnLetters) {
    // Set before `Begin`, which starts the app that reads it.
    options.locale = "tr";
    Begin();
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    const auto& vowelCard = *App().scenes.Tree().Find("boyBuyingVowelPanel")->GetInChildren<Label>();
    EXPECT_THAT(
        core::LettersOf(vowelCard.Text(), core::TarvelLocalizationLanguages::Turkish),
        testing::ElementsAre(Letter::A, Letter::E, Letter::I, Letter::İ, Letter::O, Letter::Ö, Letter::U, Letter::Ü))
        << "an opponent's vowel card";
    Spin(Slot::_1500_Dollars);
    WaitForStep(Step::ChooseConsonant);
    // Ş belongs to the Turkish alphabet and W doesn't, so this pair tells its keyboard from the
    // English one.
    EXPECT_TRUE(Shows("Key_Ş"));
    EXPECT_FALSE(Shows("Key_W"));
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    // A right consonant keeps the turn with the player, which `WinLevel` relies on.
    TapKey(HiddenConsonant());
    WinLevel();
    EXPECT_EQ(LevelState()["ended"], "won");
}

TEST_F(MainLevel, QuittingTheGameInALevelCostsALife) {
    Begin();
    const int lives = State()["lives"];
    // Starting again in the middle of a level costs the life. The second start leaves from the
    // menu and must cost nothing: from 5 lives, both readings give 4.
    StartToMenu();
    EXPECT_EQ(State()["lives"], lives - 1);
    StartToMenu();
    EXPECT_EQ(State()["lives"], lives - 1);
}

}  // namespace
}  // namespace quorvex::test
