/*
 * Checks what the end of a level does to a player's saved money, gems, lives and streak, whichever
 * way the level is left. A test writes a starting Standing into the save, starts the game and a
 * level, decides the level with a chosen amount of level money, and compares the record with the
 * expected Standing. Many tests then restart the game or wait some seconds more, to catch a result
 * that was lost or paid twice. The larger tests are tables whose rows hold functions that bring
 * the game to a certain moment, run by one loop on an emptied folder.
 */
#include <limits>

#include "core/player/player_data.h"
#include "flow/game_manager.h"
#include "gameplay/bonus/bonus_level_controller.h"
#include "gameplay/level/tween_accelerate_manager.h"
#include "menus/pages/tab_group.h"
#include "menus/streak/streak_system_controller.h"
#include "online/league/my_nakama_manager.h"
#include "online/profile/player_profile_panel.h"
#include "scenarios/level_scenario.h"

namespace quorvex::test {
namespace {

using Json = nlohmann::ordered_json;

// The button that leads on from the end of a level, won or lost, goes by the name of the guess
// check.
constexpr const char* kContinue = "checkGuessButton";

/// What a player has.
struct Standing {
    // These defaults are both the usual starting state and the base of expected results: tests
    // name just the fields that differ. Changing one therefore shifts expectations in the whole
    // suite, for example the 1500 money expected after a win with 500.
    std::int64_t money = 1000;
    int gems = 100, lives = 3, streak = 1;

    bool operator==(const Standing&) const = default;
    // GoogleTest finds this by argument-dependent lookup and uses it to print a readable Standing
    // when a comparison fails.
    friend void PrintTo(const Standing& it, std::ostream* out) {
        *out << fmt::format("{} money, {} gems, {} lives, streak {}", it.money, it.gems, it.lives, it.streak);
    }
};

class LevelEnd : public LevelScenario {
protected:
    // Higher than the streaks these tests reach, so no first-time prize comes up by default. A
    // test that wants one passes 2 as the best streak and starts at streak 2: the win reaches 3,
    // which has not been rewarded yet.
    static constexpr int kAllPrizesWon = 100;

    /// A bonus level is offered after every third level.
    void PreparePlayer(int levelsPlayed, Standing standing, int bestStreak = kAllPrizesWon) {
        PrepareLevelsPlayed(levelsPlayed);
        Prepare([&] {
            auto& record = core::PlayerData::EncryptedDataContainerInstance();
            record.Money.SetAmount(standing.money);
            record.Gem.SetAmount(standing.gems);
            record.Life.SetAmount(standing.lives);
            record.SetCurrentStreakPointIdx(standing.streak);
            // The save has to follow the setters above, so that the game started afterwards loads
            // these amounts.
            core::EncryptedSaveLoadManager::SavePlayerData();
            menus::StreakSystemController::SetMaximumStreakPointFirstTimeRewardGivenBefore(bestStreak);
        });
    }

    // Leaves the game in a running level. The interstitial is off so that no ad comes between a
    // level's end and the buttons a test taps; the one case that wants the ad sets up its start by
    // hand.
    void Begin(int levelsPlayed, Standing standing, int bestStreak = kAllPrizesWon) {
        PreparePlayer(levelsPlayed, standing, bestStreak);
        StartToMenu();
        auto& rigging = flow::GameManager::TestParameters();
        rigging.TestMode = rigging.noInterstitial = true;
        StartLevel();
    }

    Standing Now() {
        // One snapshot serves all four values, so they belong to the same moment. They come from
        // the reported state and not from the HUD, whose counters may lag behind it.
        const Json state = State();
        return {state["money"], state["gems"], state["lives"], state["streak"]};
    }

    // The amount is the level's own money, not the player's. What reaches the record may differ
    // from it: 347 pays 350, and a streak of 5 adds 5%.
    void WinWith(int money) {
        Level().Player().SetMoney(money);
        WinLevel();
    }

    // The amount is what the player stands to lose. It reaches the record only if the streak is
    // bought back.
    void LoseWith(int money) {
        Level().Player().SetMoney(money);
        LoseLevel();
    }

    // A new level is recognised by its first choice of action, so this must be called after the
    // old level has been left or decided.
    void WaitForNextLevel() { WaitForStep(Step::ChooseAction); }

    void ContinueToNextLevel() {
        Tap(kContinue);
        WaitForNextLevel();
    }

    void WaitForState(std::string_view name) {
        WaitFor(name, [&] { return State()["gameState"] == name; });
    }

    /// Starts from a phone that has never run the game.
    void ForgetEverything() {
        // The entries go but the folder itself stays, as the test goes on to write and read files
        // in it. The event log goes as well.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }

    /// The amounts that a HUD counter shows while it is on the screen in the next `seconds`, each once, in order.
    std::vector<int> CounterFor(std::string_view counter, double seconds) {
        constexpr double kFrame = 1.0 / 60;
        std::vector<int> shown;
        for (double waited = 0; waited < seconds; waited += kFrame) {
            const auto label = Game().Find(counter);
            // A value is added only when it differs from the last one, so 100, 100, 104, 110 gives
            // 100, 104, 110. A value that comes back after another is kept, which lets a caller
            // see a counter fall. std::stoi reads just the leading digits, so the label has to be
            // a plain number.
            if (label && (shown.empty() || std::stoi(label->text) != shown.back()))
                shown.push_back(std::stoi(label->text));
            Wait(kFrame);
        }
        return shown;
    }

    std::vector<Json> Reported(std::string_view part) {
        std::vector<Json> events;
        std::istringstream lines(folder.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // The filter is a plain substring search on the raw line, made before parsing, so the
            // part may match a name or a value anywhere in the event.
            if (line.find(part) != line.npos) events.push_back(Json::parse(line));
        }
        return events;
    }

    /// Opens, on the hub and at speed, every cell but those of one consonant; then spins and names that consonant by
    /// touch, so that the player's level money is `levelMoney` once its cells have opened. Returns as they begin to.
    void NameTheLastConsonant(int levelMoney) {
        auto& events = gameplay::MainLevelController::MainLevelEvents();
        // Presses a key through the event hub instead of by touch, then waits for the move to
        // finish. The wait relies on the step being ShowMove by the time the event has been
        // raised; otherwise it would end at once.
        const auto name = [&](Letter letter, core::KeyboardMode mode, core::ButtonType type) {
            events.KeyboardButtonPressedEvent.Raise(core::LetterObj::Of(letter), mode, type);
            gameplay::TweenAccelerateManager::AccelerateTweens(50, 1, true);
            WaitFor("the end of the move", [this] { return Controller().Bus().step != Step::ShowMove; });
        };
        // The vowels go first, so that the last move of the level is a consonant, which earns
        // money for each of its cells.
        while (!Level().HiddenVowelLetters().empty()) {
            name(Level().HiddenVowelLetters().front(), core::KeyboardMode::VowelInput, core::ButtonType::Vowel);
        }
        for (;;) {
            const auto& hidden = Level().HiddenConsonantLetters();
            // Picks a letter other than the last in the list, so that all cells of that last
            // letter stay hidden. With T, R, T hidden the first entry equals the last, so the
            // search moves on to R. With T, T left it finds nothing and the loop ends. At least
            // one consonant must be hidden on entry.
            const auto other = std::ranges::find(hidden, hidden.back()) == hidden.begin()
                                   ? std::ranges::find_if(hidden, [&](Letter it) { return it != hidden.back(); })
                                   : hidden.begin();
            if (other == hidden.end()) break;
            // A consonant is played on the result of a spin, so a wheel result is raised before
            // each one.
            events.PlayerSlotWheelResultActionEvent.Raise({.type = Slot::_1500_Dollars, .m_money = 1500});
            name(*other, core::KeyboardMode::ConsonantInput, core::ButtonType::Consonant);
        }
        const Letter last = Level().HiddenConsonantLetters().back();
        // The list holds one entry for each hidden cell, and a cell earns 1500. For 9000 with two
        // cells left the player is set to 6000 and climbs back to 9000 as they open. A small
        // target such as 500 starts below zero.
        Level().Player().SetMoney(levelMoney - 1500 * static_cast<int>(Level().HiddenConsonantLetters().size()));
        PlayConsonant(last);
        // Callers need the short time in which the last letter is named but the level has not
        // ended. Failing here keeps a slow step from turning the test into an ordinary win.
        ASSERT_NE(Controller().Bus().step, Step::Ended) << "the cells have opened already";
    }

    /// For a new player on the same phone.
    void WinLevelAndBonusAndGoBack() {
        // The level pays nothing, so what arrives later is the bonus level's alone. This win has
        // to be a third level, as with 2 or 32 played before, and the player needs the 500 that
        // the bonus level costs.
        WinWith(0);
        Tap(kContinue);
        Tap("BonusLevelOfferPopup/playButton");
        WaitForState("BonusLevel");
        Wait(3);
        gameplay::BonusLevelController::CompleteLevel();
        Wait(3);
        // The bonus level is already won, so the back key has to lead to the menu with no question
        // asked.
        Game().Back();
        WaitForState("MainMenu");
    }
};

TEST_F(LevelEnd, LevelsInARowPayAndCostWhatTheRulesSayAndAreThereAfterARestart) {
    Begin(30, {.streak = 3});
    const Json firstLevel = State()["level"]["id"];
    // The level's 347 is paid as 350, and streak 4 adds nothing yet. The next win with 2010
    // reaches streak 5, where 5% more makes 2110.5, paid as 2110.
    WinWith(347);
    WaitForTappable(kContinue);
    EXPECT_EQ(Now(), (Standing{.money = 1350, .streak = 4})) << "the money is the player's with the win";
    ContinueToNextLevel();
    EXPECT_NE(State()["level"]["id"], firstLevel);
    EXPECT_EQ(Now(), (Standing{.money = 1350, .streak = 4}));

    WinWith(2010);
    ContinueToNextLevel();
    EXPECT_EQ(Now(), (Standing{.money = 1350 + 2110, .streak = 5})) << "the point just reached adds 5%";

    LoseWith(4000);
    // At streak 5 a loss first offers to keep the streak. Declining it costs a life, takes the
    // streak back to 1 and leaves the 3460 already in the record alone.
    Tap("NoStreakDecreaseOfferPopup/closeButton");
    WaitForTappable(kContinue);
    EXPECT_EQ(Level().Player().CurrentMoney(), 0);
    ContinueToNextLevel();
    EXPECT_EQ(Now(), (Standing{.money = 3460, .lives = 2, .streak = 1}));

    // Restarts while the fourth level is in play. That takes the life but does not count as a
    // level played, so the count is 30 plus the three decided levels.
    StartToMenu();
    EXPECT_EQ(Now(), (Standing{.money = 3460, .lives = 1, .streak = 1})) << "closing the game in a level costs a life";
    EXPECT_EQ(State()["levelsPlayed"], 33);
}

// From the moment a level has ended, what it has decided is the player's: closing the game or killing it at any step
// of the way out keeps it, once.
TEST_F(LevelEnd, WhatALevelDecidedOutlivesTheGameAtEveryStepOfItsEnd) {
    // These helpers run nothing yet: each returns a function that a table row keeps and the loop
    // calls once its game is running. They capture their arguments by value because the row
    // outlives the call that built it.
    const auto win = [this](const std::function<void()>& then) { return [this, then] { WinWith(9000), then(); }; };
    const auto lose = [this](const std::function<void()>& then) { return [this, then] { LoseWith(4000), then(); }; };
    const auto wait = [this](double seconds) { return [this, seconds] { Wait(seconds); }; };
    const auto tappable = [this](std::string name) { return [this, name] { WaitForTappable(name); }; };
    // Gives the level up through both questions of the dialog, the life and then the streak, so it
    // needs a streak above 1. The 9000 set first would show up in the record if a given-up level
    // were paid.
    const auto givenUp = [this](const std::function<void()>& then) {
        return [this, then] {
            Level().Player().SetMoney(9000);
            Game().Back();
            Tap("QuitLevelPopup/quitButtonLife");
            Tap("QuitLevelPopup/quitButtonStreak");
            then();
        };
    };
    const auto pastThePrize = [this](const std::function<void()>& then) {
        return [this, then] {
            WinWith(9000);
            Tap("StreakSystemPrizeWindowPopup/noThanksButton");
            then();
        };
    };
    const Standing start{.money = 50, .gems = 100, .lives = 5},
        onAStreak{.money = 50, .gems = 100, .lives = 5, .streak = 4};
    // With a best streak of 2, the win from here reaches 3 for the first time and earns a prize of
    // 10 gems.
    const Standing beforeAPrize{.money = 50, .gems = 100, .lives = 5, .streak = 2};
    const Standing won{.money = 9050, .gems = 100, .lives = 5, .streak = 2};
    const Standing wonAPrize{.money = 9050, .gems = 110, .lives = 5, .streak = 3};
    const Standing lost{.money = 50, .gems = 100, .lives = 4, .streak = 1};

    // A row starts from `before`, runs `reach`, and must show `after` once the game has been
    // closed or killed and started again. `playedByIt` is what the moment adds to the levels
    // played: 1 for a decided level, 0 for one given up.
    const struct Moment {
        const char* name;
        std::function<void()> reach;
        Standing before, after;
        int levelsPlayed = 30, bestStreak = kAllPrizesWon, playedByIt = 1;
        bool interstitial = false, asksForReminders = false;
    } moments[] = {
        {.name = "the win", .reach = win(wait(0.1)), .before = start, .after = won},
        {.name = "the level-end card", .reach = win(wait(4)), .before = start, .after = won},
        {.name = "CONTINUE", .reach = win(tappable(kContinue)), .before = start, .after = won},
        {.name = "the interstitial",
         .reach = win(tappable("SandboxInterstitialAd/closeButton")),
         .before = start,
         .after = won,
         .interstitial = true},
        {.name = "the prize window",
         .reach = win(tappable("StreakSystemPrizeWindowPopup/noThanksButton")),
         .before = beforeAPrize,
         .after = wonAPrize,
         .bestStreak = 2},
        {.name = "the prize doubled by an ad",
         .reach = win([this] {
             // The ad doubles the prize of 10 gems, hence 120 instead of 110. The short wait ends
             // before the rest of the level's end can play out.
             Tap("StreakSystemPrizeWindowPopup/claimButton");
             Tap("SandboxRewardedAd/confirmButton");
             Wait(0.1);
         }),
         .before = beforeAPrize,
         .after = {.money = 9050, .gems = 120, .lives = 5, .streak = 3},
         .bestStreak = 2},
        {.name = "the notification question",
         .reach = win(tappable("SandboxNotificationPermission/confirmButton")),
         .before = beforeAPrize,
         .after = wonAPrize,
         .bestStreak = 2,
         .asksForReminders = true},
        {.name = "the rating",
         .reach = pastThePrize([this] {
             // Five levels were played before, so this win is the sixth and brings a bonus offer,
             // which has to be declined before the rating appears.
             Tap("BonusLevelOfferPopup/noThanksButton");
             WaitForTappable("RateUsPopup/closeButton");
         }),
         .before = beforeAPrize,
         .after = wonAPrize,
         .levelsPlayed = 5,
         .bestStreak = 2},
        {.name = "the league's introduction",
         .reach = pastThePrize([this] { WaitFor("the league", online::MyNakamaManager::IsLeaderBoardActive); }),
         .before = {.money = 24000, .gems = 100, .lives = 5, .streak = 2},
         .after = {.money = 33000, .gems = 110, .lives = 5, .streak = 3},
         .bestStreak = 2},
        {.name = "a won bonus level",
         .reach = win([this] {
             Tap(kContinue);
             // The money just won is not on show yet, and cannot pay for the bonus level.
             Tap("BonusLevelOfferPopup/playButton");
             Tap("SandboxRewardedAd/confirmButton");
             WaitForState("BonusLevel");
             Wait(3);
             // The bonus level adds 2625, which is 2500 with the 5% of streak 5, and 10 gems. The
             // level before it paid 9450, which is 9000 with the same 5%.
             gameplay::BonusLevelController::CompleteLevel();
             Wait(0.5);
         }),
         .before = onAStreak,
         .after = {.money = 50 + 9450 + 2625, .gems = 110, .lives = 5, .streak = 5},
         .levelsPlayed = 2},
        {.name = "the reveal of the last letter",
         .reach = [this] { NameTheLastConsonant(9000); },
         .before = start,
         .after = won},
        {.name = "a loss",
         .reach = lose(wait(4)),
         .before = {.money = 50, .gems = 100, .lives = 5, .streak = 3},
         .after = lost},
        {.name = "the offer to keep the streak",
         .reach = lose(tappable("NoStreakDecreaseOfferPopup/closeButton")),
         .before = onAStreak,
         .after = lost},
        {.name = "a level given up", .reach = givenUp(wait(0.1)), .before = onAStreak, .after = lost, .playedByIt = 0},
        {.name = "the frame that gives a level up",
         .reach = givenUp([] {}),
         .before = onAStreak,
         .after = lost,
         .playedByIt = 0},
        // The scene outlives the dialog by a frame or two, and a move under way may end the level in them.
        {.name = "a level lost just after it was given up",
         .reach = givenUp([this] {
             // The level is already given up, so this late loss must not take a second life or
             // count as a level played.
             gameplay::MainLevelController::MainLevelEvents().FailEvent.Raise();
             Wait(0.1);
         }),
         .before = onAStreak,
         .after = lost,
         .playedByIt = 0},
        {.name = "a level won just after it was given up",
         .reach = givenUp([this] {
             // A late win must not undo the giving up either: no money, no streak point and no
             // level played.
             gameplay::MainLevelController::MainLevelEvents().WinEvent.Raise();
             Wait(0.1);
         }),
         .before = onAStreak,
         .after = lost,
         .playedByIt = 0},
        {.name = "a bonus level won just after it was given up",
         .reach = win([this] {
             Tap(kContinue);
             Tap("BonusLevelOfferPopup/playButton");
             Tap("SandboxRewardedAd/confirmButton");
             WaitForState("BonusLevel");
             Wait(3);
             // The level won before the bonus level stays paid and counted, 9450 with streak 5.
             // Giving up the bonus level then costs a life and the streak, and the win raised
             // afterwards brings neither its money nor its gems.
             Game().Back();
             Tap("QuitLevelPopup/quitButtonLife");
             Tap("QuitLevelPopup/quitButtonStreak");
             gameplay::BonusLevelController::CompleteLevel();
             Wait(0.1);
         }),
         .before = onAStreak,
         .after = {.money = 50 + 9450, .gems = 100, .lives = 4, .streak = 1},
         .levelsPlayed = 2},
        {.name = "a streak bought back",
         .reach = lose([this] {
             // Buying costs 50 gems and undoes the whole loss: the 4000 of level money is paid,
             // and the life and the streak stay.
             Tap("NoStreakDecreaseOfferPopup/buyButton");
             Wait(0.1);
         }),
         .before = onAStreak,
         .after = {.money = 4050, .gems = 50, .lives = 5, .streak = 4}},
    };
    for (const Moment& moment : moments) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("{} at {}", killed ? "killed" : "closed", moment.name));
            // Each moment runs twice, closed and killed, and both runs need an empty folder so
            // that prizes and popups seen before do not change what comes up.
            ForgetEverything();
            PreparePlayer(moment.levelsPlayed, moment.before, moment.bestStreak);
            // This has to follow the wipe, which would delete it, and precede the start.
            if (moment.asksForReminders) folder.Write("sandbox.json", R"({"notifications": {"permission": "ask"}})");
            StartToMenu();
            auto& rigging = flow::GameManager::TestParameters();
            rigging.TestMode = true;
            rigging.noInterstitial = !moment.interstitial;
            StartLevel();
            moment.reach();
            killed ? Kill() : Quit();

            Start();
            WaitForState("MainMenu");
            Wait(1);
            EXPECT_EQ(Now(), moment.after);
            EXPECT_EQ(State()["levelsPlayed"], moment.levelsPlayed + moment.playedByIt);
            // The first check finds a result that was lost, and this second one a payment that the
            // menu makes again some seconds later.
            Wait(5);
            EXPECT_EQ(Now(), moment.after) << "paid twice";
            Quit();
        }
    }
}

// The record has a reward from the level's end on, and its counter counts it in as the coins or gems arrive, whatever
// else brings the counters up to date meanwhile: a payment, or the league's start.
TEST_F(LevelEnd, ACounterRisesWithItsFlightFromWhatIsOnShowToTheRecord) {
    // `from` is what the counter shows as the flight starts, and `to` is both its last value and
    // what the record must hold all along. In the first row 600 less the price of 500 gives 100,
    // and the 4500 won then brings it to 4600.
    const struct Flight {
        const char* name;
        int levelsPlayed;
        Standing before;
        int bestStreak, won;
        std::vector<std::string> taps;
        const char *counter, *recorded;
        int from, to;
        bool startsTheLeague = false;
    } flights[] = {
        {.name = "a bonus level paid with money",
         .levelsPlayed = 2,
         .before = {.money = 600},
         .bestStreak = kAllPrizesWon,
         .won = 4500,
         .taps = {kContinue, "BonusLevelOfferPopup/playButton"},
         .counter = "moneyButton/content/currencyText",
         .recorded = "money",
         .from = 600 - 500,
         .to = 600 + 4500 - 500},
        {.name = "a prize before the league's introduction",
         .levelsPlayed = 1,
         .before = {.money = 24000, .streak = 2},
         .bestStreak = 2,
         .won = 1000,
         .taps = {"StreakSystemPrizeWindowPopup/noThanksButton"},
         .counter = "gemButton/content/currencyText",
         .recorded = "gems",
         .from = 100,
         .to = 110,
         .startsTheLeague = true},
    };
    for (const Flight& flight : flights) {
        SCOPED_TRACE(flight.name);
        ForgetEverything();
        Begin(flight.levelsPlayed, flight.before, flight.bestStreak);
        WinWith(flight.won);
        for (const std::string& name : flight.taps) Tap(name);
        // The record is checked before any waiting, so it must be complete while the counter still
        // shows the old amount.
        EXPECT_EQ(State()[flight.recorded], flight.to) << "the record has it at once";

        const std::vector<int> shown = CounterFor(flight.counter, 3);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), flight.from) << "at the flight's start";
        // The amount has to lie strictly between the ends, so a counter that jumps from 100
        // straight to 110 fails even though its first and last values are right.
        EXPECT_TRUE(std::ranges::any_of(shown, [&](int amount) { return amount > flight.from && amount < flight.to; }))
            << "partway";
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
        EXPECT_EQ(shown.back(), flight.to) << "at its end";
        EXPECT_EQ(State()[flight.recorded], flight.to);
        EXPECT_EQ(online::MyNakamaManager::IsLeaderBoardActive(), flight.startsTheLeague);
    }
}

TEST_F(LevelEnd, KeepingTheStreakAlsoKeepsTheLifeAndTheMoney) {
    Begin(30, {.streak = 4});
    LoseWith(3000);
    Tap("NoStreakDecreaseOfferPopup/buyButton");
    ContinueToNextLevel();
    EXPECT_EQ(Now(), (Standing{.money = 4000, .gems = 50, .streak = 4}));
}

TEST_F(LevelEnd, TheLastLifeGoesWithoutAnOfferForAShortStreakAndThenPlayAsksForOne) {
    // Streak 3 is too short for the offer that streak 4 brings, so the loss leads directly to
    // CONTINUE. The next level still starts with no lives left, and giving it up must leave the
    // count at 0 instead of below it.
    Begin(1, {.lives = 1, .streak = 3});
    LoseWith(3000);
    ContinueToNextLevel();
    EXPECT_EQ(Now(), (Standing{.lives = 0}));

    Game().Back();
    Tap("QuitLevelPopup/quitButtonLife");
    Tap("playButton");
    Tap("NotEnoughLifePopup/closeButton");
    EXPECT_EQ(State()["gameState"], "MainMenu");
    EXPECT_EQ(Now(), (Standing{.lives = 0}));
}

TEST_F(LevelEnd, AFirstTimeRewardLeadsToTheMenuWhereTheLevelIsPaidAfterThePrize) {
    Begin(1, {.streak = 2}, 2);
    WinWith(500);
    // No CONTINUE is tapped: with a first-time prize due, the win leads to the menu by itself.
    WaitForState("MainMenu");
    WaitForTappable("StreakSystemPrizeWindowPopup/noThanksButton");
    EXPECT_EQ(Now(), (Standing{.money = 1500, .gems = 110, .streak = 3}));
    Tap("StreakSystemPrizeWindowPopup/noThanksButton");
    Wait(5);
    EXPECT_EQ(Now(), (Standing{.money = 1500, .gems = 110, .streak = 3}));
    StartLevel();
}

TEST_F(LevelEnd, ClosingTheGameAtThePrizeWindowKeepsTheLevelsMoneyAndThePrize) {
    Begin(1, {.streak = 2}, 2);
    WinWith(500);
    WaitForState("MainMenu");
    // Restarts with the prize window about to open or open but not answered, so neither the money
    // nor the prize may depend on its buttons.
    StartToMenu();
    EXPECT_EQ(Now(), (Standing{.money = 1500, .gems = 110, .streak = 3}));
}

TEST_F(LevelEnd, ClosingTheGameJustBeforeThePrizeWindowKeepsThePrize) {
    Begin(1, {.streak = 2}, 2);
    WinWith(500);
    WaitFor("the streak to rise", [this] { return Now().streak == 3; });
    // Makes sure that the window is not open yet. Otherwise the restart would repeat the case of
    // closing the game at the prize window.
    ASSERT_EQ(State()["popups"], Json::array());
    StartToMenu();
    EXPECT_EQ(Now().gems, 110);
}

TEST_F(LevelEnd, AQuickPlayLosesNoMoneyAndLeavesTheRatingForTheNextVisitToTheMenu) {
    Begin(32, {.streak = 4});
    WinLevelAndBonusAndGoBack();
    Game().Tap("playButton");
    Wait(2);
    // The menu was left at once for a new level, so the rating must not open over that level. It
    // has to wait until the level is given up and the menu is back.
    ASSERT_EQ(State()["popups"], Json::array());
    EXPECT_EQ(Now(), (Standing{.money = 500 + 2625, .gems = 110, .streak = 5}));

    Game().Back();
    Tap("QuitLevelPopup/quitButtonLife");
    Tap("QuitLevelPopup/quitButtonStreak");
    WaitForTappable("RateUsPopup/closeButton");
}

TEST_F(LevelEnd, TheBonusOfferFollowsThePrizeAndTheLevelIsPaidOnceEitherWay) {
    for (const bool accept : {true, false}) {
        // Both counts make the win a third level, 3 or 6. The second round starts on the save of
        // the first, with its money, gems, lives, streak and level count written anew.
        Begin(accept ? 2 : 5, {.streak = 2}, 2);
        WinWith(2000);
        Tap("StreakSystemPrizeWindowPopup/noThanksButton");
        Tap(accept ? "BonusLevelOfferPopup/playButton" : "BonusLevelOfferPopup/noThanksButton");
        WaitForState(accept ? "BonusLevel" : "MainMenu");
        if (!accept) Tap("RateUsPopup/closeButton");
        Wait(5);
        // Either way 1000 and 2000 make 3000; accepting takes the 500 for the bonus level, which
        // is still in play here.
        EXPECT_EQ(Now(), (Standing{.money = accept ? 2500 : 3000, .gems = 110, .streak = 3}));
        EXPECT_EQ(State()["popups"], Json::array());
    }
}

TEST_F(LevelEnd, AWonBonusLevelIsPaidInTheMenuAndTheBackKeyDoesNotGiveItUp) {
    Begin(2, {.streak = 4});
    WinLevelAndBonusAndGoBack();
    Wait(5);
    EXPECT_EQ(Now(), (Standing{.money = 500 + 2625, .gems = 110, .streak = 5}));
}

TEST_F(LevelEnd, TheLevelsOwnMoneyCountsTowardsTheLeagueAndIsPaidOnce) {
    // The win brings the money to exactly 25000, the least that starts the league. It must not
    // start while the prize window is still open.
    Begin(1, {.money = 24000, .streak = 2}, 2);
    WinWith(1000);
    WaitForTappable("StreakSystemPrizeWindowPopup/noThanksButton");
    EXPECT_FALSE(online::MyNakamaManager::IsLeaderBoardActive());
    Tap("StreakSystemPrizeWindowPopup/noThanksButton");
    Wait(5);
    EXPECT_TRUE(online::MyNakamaManager::IsLeaderBoardActive());
    EXPECT_EQ(Now().money, 25000);

    // The introduction lets the rest of the level's end go on, which must not pay the level again.
    Tap("Tab_League");
    Wait(5);
    EXPECT_EQ(Now().money, 25000);
}

// A save may hold anything, and what a level's end adds to it stops at the top instead of wrapping round.
TEST_F(LevelEnd, ASaveAtTheTopOfItsRangeStaysThere) {
    constexpr std::int64_t kMostMoney = std::numeric_limits<std::int64_t>::max();
    constexpr int kMostLevels = std::numeric_limits<int>::max();
    // Each row puts one value at its maximum and keeps the other ordinary, so a failure tells
    // which of the two wrapped round.
    const struct {
        const char* name;
        std::int64_t moneyBefore, moneyAfter;
        int levelsBefore, levelsAfter;
    } saves[] = {
        {"money", kMostMoney, kMostMoney, 30, 31},
        {"levels played", 1000, 2000, kMostLevels, kMostLevels},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.name);
        ForgetEverything();
        Prepare([] {  // Money like that has long unlocked the league.
            menus::TabGroup::SetLeaderboardButtonTutorialDone();
            online::PlayerProfilePanel::SetIsNameAndAvatarAsked(true);
            online::MyNakamaManager::ActivateLeagueAfter25000();
        });
        Begin(save.levelsBefore, {.money = save.moneyBefore});
        WinWith(1000);
        Game().Back();
        WaitForState("MainMenu");
        Wait(3);
        EXPECT_EQ(Now().money, save.moneyAfter);
        EXPECT_EQ(State()["levelsPlayed"], save.levelsAfter);
    }
}

TEST_F(LevelEnd, LeavingRunsOnceHoweverOftenItIsAskedFor) {
    Begin(30, {});
    WinWith(500);
    WaitForTappable(kContinue);
    // Asks to leave again from inside the handling of the first request. The flag lives in the
    // closure, which is why the lambda is mutable, and std::exchange clears it before the second
    // raise so that the handler does not call itself without end.
    Controller().MainLevelEvents().QuitLevelEvent.Subscribe(Controller(), [again = true]() mutable {
        if (std::exchange(again, false)) gameplay::MainLevelController::MainLevelEvents().QuitLevelEvent.Raise();
    });
    Tap(kContinue);
    WaitForNextLevel();
    EXPECT_EQ(Now(), (Standing{.money = 1500, .streak = 2}));
    // The money alone would not show a second run of the leaving, so the report is counted as
    // well.
    EXPECT_EQ(Reported("c_complete_level").size(), 1);
}

// The back key asks before a level in play is given up. From a decided level it leads home, never into another level,
// and what the level's end still had to show comes first or waits in the menu.
TEST_F(LevelEnd, TheBackKeyGivesUpALevelInPlayAndLeadsHomeFromADecidedOne) {
    // The loop runs `reach`, presses the back key, runs `then` and compares the state with
    // `leadsTo` and `after`. `kept` is set for the level in play: the open question has cost
    // nothing yet, but the restart closes a running level and takes a life.
    const struct Press {
        const char* name;
        std::function<void()> reach, then = [] {};
        Standing before;
        const char* leadsTo = "MainMenu";
        Standing after;
        /// After a restart, when it differs.
        std::optional<Standing> kept;
        int levelsPlayed = 30, bestStreak = kAllPrizesWon;
    } presses[] = {
        {.name = "a level in play",
         .reach = [] {},
         .then = [this] { EXPECT_EQ(State()["popups"], Json::array({"QuitLevelPopup"})); },
         .leadsTo = "MainLevel",
         .kept = Standing{.lives = 2}},
        {.name = "CONTINUE after a win",
         .reach =
             [this] {
                 WinWith(500);
                 WaitForTappable(kContinue);
             },
         .after = {.money = 1500, .streak = 2}},
        {.name = "the end of a win, before CONTINUE",
         .reach =
             [this] {
                 WinWith(500);
                 Wait(1);
             },
         .after = {.money = 1500, .streak = 2}},
        {.name = "the reveal of the last letter",
         .reach = [this] { NameTheLastConsonant(500); },
         .then =
             [this] {
                 // The level is as good as won while its last cells open, so the back key must not
                 // ask. The win is paid in full: 500 at streak 7 gives 530.
                 EXPECT_EQ(State()["popups"], Json::array()) << "nothing to give up";
                 WaitForState("MainMenu");
             },
         .before = {.lives = 5, .streak = 6},
         .after = {.money = 1530, .lives = 5, .streak = 7}},
        {.name = "CONTINUE after a loss",
         .reach =
             [this] {
                 LoseWith(500);
                 WaitForTappable(kContinue);
             },
         .before = {.streak = 3},
         .after = {.lives = 2, .streak = 1}},
        {.name = "a win that is owed a prize and a bonus level",
         .reach =
             [this] {
                 WinWith(2000);
                 Wait(1);
             },
         .then =
             [this] {
                 // The back key skips none of these: the prize, the bonus offer and the rating
                 // still come up one after the other on the way home.
                 Tap("StreakSystemPrizeWindowPopup/noThanksButton");
                 Tap("BonusLevelOfferPopup/noThanksButton");
                 WaitForState("MainMenu");
                 Tap("RateUsPopup/closeButton");
             },
         .before = {.streak = 2},
         .after = {.money = 3000, .gems = 110, .streak = 3},
         .levelsPlayed = 5,
         .bestStreak = 2},
        {.name = "the offer of a bonus level after CONTINUE",
         .reach =
             [this] {
                 WinWith(500);
                 Tap(kContinue);
                 WaitForTappable("BonusLevelOfferPopup/noThanksButton");
             },
         .then =
             [this] {
                 WaitForState("MainMenu");
                 Wait(3);
                 EXPECT_FALSE(Shows("BonusLevelOfferPopup/noThanksButton")) << "not offered again";
             },
         .after = {.money = 1500, .streak = 2},
         .levelsPlayed = 2},
        {.name = "a lost bonus level",
         .reach =
             [this] {
                 // The level pays nothing and the bonus level costs 500, so 1000 becomes 500.
                 // Losing the bonus level takes neither a life nor the streak point just won.
                 WinWith(0);
                 Tap(kContinue);
                 Tap("BonusLevelOfferPopup/playButton");
                 WaitForState("BonusLevel");
                 Wait(3);
                 gameplay::BonusLevelController::FailLevel();
                 Wait(0.5);
             },
         .after = {.money = 500, .streak = 2},
         .levelsPlayed = 2},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        ForgetEverything();
        Begin(press.levelsPlayed, press.before, press.bestStreak);
        press.reach();
        Game().Back();
        press.then();
        Wait(5);
        EXPECT_EQ(State()["gameState"], press.leadsTo);
        EXPECT_EQ(Now(), press.after);
        StartToMenu();
        // Without a `kept` value the restart must change nothing, so the same Standing is expected
        // again.
        EXPECT_EQ(Now(), press.kept.value_or(press.after)) << "after a restart";
        Quit();
    }
}

TEST_F(LevelEnd, QuittingCostsALifeAndTheStreakOnceEvenIfTheLevelIsLostBehindTheDialog) {
    Begin(1, {.streak = 25});
    Level().Player().SetMoney(5000);
    Game().Back();
    Tap("QuitLevelPopup/quitButtonLife");
    // The level is lost after the life has been confirmed but before the streak has. The long wait
    // lets the loss play out behind the dialog, and the last tap must then add no second charge: 3
    // lives become 2 and streak 25 falls to 20, once.
    gameplay::MainLevelController::FailLevel();
    Wait(20);
    Tap("QuitLevelPopup/quitButtonStreak");
    WaitForTappable("playButton");
    EXPECT_EQ(Now(), (Standing{.lives = 2, .streak = 20}));
    StartLevel();
}

TEST_F(LevelEnd, GivingALevelUpLowersTheStreakAtOnce) {
    Begin(1, {.streak = 25});
    Game().Back();
    Tap("QuitLevelPopup/quitButtonLife");
    WaitForTappable("QuitLevelPopup/quitButtonStreak");
    Game().Tap("QuitLevelPopup/quitButtonStreak");
    WaitForState("MainMenu");
    // Checked before the restart, so the lower streak must already be in the record when the menu
    // appears and not first be worked out at the next start.
    ASSERT_EQ(Now().streak, 20);
    StartToMenu();
    EXPECT_EQ(Now(), (Standing{.lives = 2, .streak = 20}));
}

// The loss decides the bonus level first, and a lost bonus level costs nothing: confirming the dialog behind it leads
// home and costs nothing more.
TEST_F(LevelEnd, ABonusLevelLostBehindTheQuitDialogCostsNothingMore) {
    Begin(2, {.streak = 4});
    WinWith(0);
    Tap(kContinue);
    Tap("BonusLevelOfferPopup/playButton");
    WaitForState("BonusLevel");
    Wait(3);
    Game().Back();
    WaitForTappable("QuitLevelPopup/quitButtonLife");
    // Taken with the dialog open, after the bonus level has been paid for and the streak has risen
    // to 5, so the comparisons below measure just the loss and the confirmation.
    const Standing before = Now();
    gameplay::BonusLevelController::FailLevel();
    Tap("QuitLevelPopup/quitButtonLife");
    EXPECT_FALSE(Game().CanTap("QuitLevelPopup/quitButtonStreak")) << "no warning of a streak that is not at stake";
    EXPECT_EQ(Now(), before);
    WaitForState("MainMenu");
    Wait(2);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(before.streak, 5);
}

TEST_F(LevelEnd, AWinBehindTheQuitDialogIsKeptAndLeftOnlyOnce) {
    Begin(30, {});
    Level().Player().SetMoney(500);
    Game().Back();
    gameplay::MainLevelController::CompleteLevel();
    Wait(20);
    // Confirming a dialog that the win has overtaken must cost nothing and not leave the level:
    // CONTINUE is still there to be tapped afterwards.
    Tap("QuitLevelPopup/quitButtonLife");
    Wait(1);
    EXPECT_FALSE(Game().CanTap("burgerMenuButton")) << "a decided level has nothing to give up";
    ContinueToNextLevel();
    EXPECT_EQ(Now(), (Standing{.money = 1500, .streak = 2}));
    EXPECT_EQ(Reported("c_complete_level").size(), 1);
}

// A level decided behind the burger menu rolls it up, and however it is closed its button stays away: its Home would
// give up what is decided. The back key still leads home.
TEST_F(LevelEnd, TheBurgerButtonStaysAwayFromALevelDecidedBehindItsMenu) {
    // `decide` runs while the menu is unrolled and `close` right after it. No level money is set
    // here, so a win changes just the streak.
    const struct Path {
        const char* name;
        std::function<void()> decide, close;
        Standing after;
    } paths[] = {
        {"a win, closed by its button", gameplay::MainLevelController::CompleteLevel,
         [this] { Tap("closeButtonBurger"); }, Standing{.money = 1000, .streak = 2}},
        {"a loss, closed by the back key", gameplay::MainLevelController::FailLevel, [this] { Game().Back(); },
         Standing{.lives = 2, .streak = 1}},
        {"a win, the menu left open", gameplay::MainLevelController::CompleteLevel, [] {},
         Standing{.money = 1000, .streak = 2}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        ForgetEverything();
        Begin(30, {});
        Tap("burgerMenuButton");
        Wait(0.5);  // It unrolls.
        path.decide();
        path.close();
        // The wait sits in the loop's step, so the first check comes right after closing. The Home
        // button is left out of that check because the menu may still be rolling up.
        for (int second = 0; second < 6; ++second, Wait(1)) {
            EXPECT_FALSE(Game().CanTap("burgerMenuButton")) << "after " << second << " s";
            if (second > 0) EXPECT_FALSE(Game().CanTap("homeButtonBurger")) << "after " << second << " s";
        }
        Game().Back();
        WaitForState("MainMenu");
        EXPECT_EQ(Now(), path.after);
        Quit();
    }
}

TEST_F(LevelEnd, TheMenuShowsItsPopupsOneAtATimeAndAsksForARatingOnce) {
    PreparePlayer(30, {});
    StartToMenu();
    // One confirmation is enough, as a streak of 1 has nothing to lose and brings no second
    // question. Each call costs a life, and the default three cover both.
    const auto quitLevel = [this] {
        Game().Back();
        Tap("QuitLevelPopup/quitButtonLife");
        WaitForState("MainMenu");
        Wait(2);
    };
    Quit();
    // The clock is moved while the game is closed. The daily gift then opens at the start and has
    // to be closed before a level can be played.
    options.host.now = *options.host.now + 1h;
    Start();
    Tap("DailyGiftController/closeButton");
    StartLevel();
    quitLevel();
    EXPECT_EQ(State()["popups"], Json::array({"RateUsPopup"}));
    Tap("RateUsPopup/closeButton");
    StartLevel();
    quitLevel();
    EXPECT_EQ(State()["popups"], Json::array());
}

TEST_F(LevelEnd, NothingPilesUpFromLevelToLevel) {
    Begin(30, {});
    const auto playOn = [this](int levels) {
        for (int i = 0; i < levels; ++i) {
            // Wins and losses alternate, so the objects of both endings are counted. The first run
            // passes level 33 with a win, where a bonus level is offered, hence the check for that
            // popup.
            i % 2 == 0 ? WinWith(500) : LoseWith(500);
            Tap(kContinue);
            Wait(1);
            if (Shows("BonusLevelOfferPopup/noThanksButton")) Tap("BonusLevelOfferPopup/noThanksButton");
            WaitForNextLevel();
        }
        Wait(5);
        return State()["live"];
    };
    // By the first count the bonus offer has been open once, and keeps what it set up then.
    const Json before = playOn(4), after = playOn(2);
    // Counts may fall but not grow. The two runs are declared in one statement and are carried out
    // from left to right, so `before` is the earlier count.
    for (const auto& [kind, count] : before.items()) EXPECT_LE(after[kind], count) << kind;
}

}  // namespace
}  // namespace quorvex::test
