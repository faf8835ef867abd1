/*
 * Checks how a level keeps track of letters, prices, turns and speed while it is played. Most
 * tests seat three contestants without a scene, then drive the state directly or raise events on
 * the hub and read the result from the state and the bus. The hub changes the state while an event
 * is raised, so the order in which events are raised is part of each test. The last test lets
 * simulated time pass, as acceleration acts on running waits and tweens.
 */
#include "gameplay/level/tween_accelerate_manager.h"
#include "gameplay/level_fixture.h"
#include "support/app_test.h"

namespace quorvex::gameplay {
namespace {

using testing::ElementsAre;
using LevelStateTest = test::AppTest;

TEST_F(LevelStateTest, CellsOpenOneAtATimeAndOnlyThoseOpenedInPlayAreCredited) {
    test::SeatedLevel level("SEE");
    // S is given before play, so it counts as open but is not credited to the player. SEE holds E
    // twice, and each call opens one cell, so two are needed.
    level.state.CachePreGivenLetter(Letter::S);
    level.state.CacheRevealedLetter(Letter::E);
    EXPECT_FALSE(level.state.IsAllLettersOpened());
    level.state.CacheRevealedLetter(Letter::E);
    EXPECT_TRUE(level.state.IsAllLettersOpened());
    EXPECT_THAT(level.state.Player().RevealedLetters, ElementsAre(Letter::E, Letter::E));

    level.state.CacheSelectedLetter(Letter::S);
    EXPECT_THAT(level.state.KeyboardSelectedConsonantLetters(), ElementsAre(Letter::S));
    EXPECT_THROW(test::SeatedLevel(""), std::invalid_argument);
}

TEST_F(LevelStateTest, AVowelsPriceRisesTwice) {
    Player player("You", nullptr);
    // The price is read before each purchase: after none, one, two and three vowels. The third
    // step already reaches the highest price.
    for (const int price : {2500, 5000, 7500, 7500}) {
        EXPECT_EQ(player.BUY_VOWEL_COST(), price);
        player.IncreaseVowelBoughtCount(1);
    }
}

TEST_F(LevelStateTest, TheTurnGoesRoundFromThePlayerUntilTheLevelEnds) {
    test::SeatedLevel level("SEE");
    std::vector<std::string> heard;
    // The listener finds the new contestant in place, so the first name heard is Olive, although
    // the turn began with the player.
    level.hub.NextPlayerEvent.Subscribe(app->lifetime,
                                        [&] { heard.push_back(level.state.CurrentContestant().ContestantName); });
    level.hub.QuitLevelEvent.Subscribe(app->lifetime, [&] { heard.emplace_back("quit"); });
    for (int turn = 0; turn < 4; ++turn) level.hub.NextPlayerEvent.Raise();
    EXPECT_EQ(level.bot->BotTurnCount(), 2);

    // Once the level is won, a further turn or guess must change nothing, while quitting still
    // gets through. That is why the list below has four names and one quit, and Olive keeps the
    // turn.
    level.hub.WinEvent.Raise();
    level.hub.NextPlayerEvent.Raise();
    level.hub.GuessButtonPressedEvent.Raise();
    level.hub.QuitLevelEvent.Raise();
    EXPECT_THAT(heard, ElementsAre("Olive", "Bruno", "You", "Olive", "quit"));
    EXPECT_EQ(&level.state.CurrentContestant(), level.bot);
    EXPECT_EQ(level.bus.step, TurnStep::Ended);
}

TEST_F(LevelStateTest, ANewRoundNoticesThatAKindOfLetterIsUsedUp) {
    // SO has one vowel and one consonant, so opening the O uses up the vowels while S is still
    // hidden.
    test::SeatedLevel level("SO");
    level.state.CacheRevealedLetter(Letter::O);
    level.bus.BuyingVowelWithGem = true;
    level.hub.NextRoundEvent.Raise(level.state.Player());
    EXPECT_TRUE(level.bus.NoMoreVowels);
    EXPECT_FALSE(level.bus.NoMoreConsonants);
    EXPECT_FALSE(level.bus.BuyingVowelWithGem);
}

// The flag is written through a pointer when the wait ends, so the caller's variable must outlive
// the task.
Task<> WaitAccelerated(float seconds, bool* over) {
    co_await TweenAccelerateManager::WaitForSecondsAccelerated(seconds);
    *over = true;
}

TEST_F(LevelStateTest, SkippingSpeedsUpWaitsAndTweensUntilItIsReset) {
    bool over = false;
    StartTask(app->lifetime, WaitAccelerated(2, &over));
    const Tween slide = TweenAccelerateManager::RegisterTween(tween::MoveX(NewNode(), 1, 100));
    TweenAccelerateManager::AccelerateTweens(5, 0.25f, false);
    // This faster request must not replace the first one. At fifty times the speed the wait would
    // be over at the next check.
    TweenAccelerateManager::AccelerateTweens(50, 0.25f, false);
    // At five times the speed, 0.35 seconds cover 1.75 of the two seconds and 0.45 cover 2.25, so
    // the wait has to end between the two checks.
    RunFor(0.35f);
    EXPECT_FALSE(over);
    RunFor(0.1f);
    EXPECT_TRUE(over);
    EXPECT_EQ(slide.TimeScale(), 5);

    // The slower of two transitions must not have the last word.
    TweenAccelerateManager::AccelerateTweens(9, 0.25f, true);
    TweenAccelerateManager::ResetTimescale();
    // Half a second outlasts the transition of 0.25 seconds towards 9 that was started just before
    // the reset, so a late step of it would show in the time scale.
    RunFor(0.5f);
    EXPECT_EQ(slide.TimeScale(), 1);
    EXPECT_FALSE(TweenAccelerateManager::IsAccelerated());
}

}  // namespace
}  // namespace quorvex::gameplay
