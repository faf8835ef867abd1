/*
 * Measures how the computer opponents decide, by repeating a choice many times and comparing how
 * often it comes out with the chance expected for the tier. A bot remembers its spins and turns,
 * so the order of calls matters: deciding moves it on, and beginning a turn lets it consider a
 * vowel again. All draws come from one seeded generator per test, which makes the measured shares
 * repeatable. The last test covers which tiers are seated together in a level.
 */
#include <set>

#include "gameplay/level_fixture.h"
#include "support/app_test.h"

namespace quorvex::gameplay {
namespace {

using enum BotDifficicultyTierEnum;
using test::SeatedLevel;

class OpponentsTest : public test::AppTest {
protected:
    /// How often something comes out true, in percent.
    static double Percent(const std::function<bool()>& trial) {
        // With 1000 trials the standard deviation of a share is at most about 1.6 points, so the
        // tolerance of 5 is more than three of them.
        constexpr int kTrials = 1000;
        int hits = 0;
        for (int i = 0; i < kTrials; ++i) hits += trial() ? 1 : 0;
        return hits * 100.0 / kTrials;
    }

    // This is not a mere query: it changes what the bot remembers, so each call counts as a
    // further step of its turn.
    BotDecision Decide(SeatedLevel& level) { return level.bot->BotMoves.DecideBotMove(*level.bot, level.state, dice); }

    static constexpr double kTolerance = 5;
    Random dice{7};
};

TEST_F(OpponentsTest, TheChanceOfARightLetterRisesWithEachSpinAndStartsOver) {
    // Each list gives the chance after one more spin. For Easy the fourth spin is certain to name
    // a right letter, and the fifth starts again at 0.
    const std::vector<std::pair<BotDifficicultyTierEnum, std::vector<int>>> cases = {
        {Easy, {0, 25, 50, 100, 0}}, {Regular, {25, 40, 100, 25}}, {Difficult, {40, 60, 100, 40}}};
    for (const auto& tierAndChances : cases) {
        SeatedLevel level("STRENGTHS", tierAndChances.first);
        for (const int chance : tierAndChances.second) {
            // One decision to spin moves the bot to the next chance. The thousand choices measured
            // below do not, so they all share that chance.
            ASSERT_EQ(Decide(level), BotDecision::Spin);
            const auto namesRightLetter = [&] {
                const Letter letter = level.bot->BotMoves.ChooseConsonantLetter(level.state, dice);
                return std::ranges::count(level.state.QuoteLetters(), letter) > 0;
            };
            EXPECT_NEAR(Percent(namesRightLetter), chance, kTolerance) << NameOf(tierAndChances.first);
        }
    }
}

TEST_F(OpponentsTest, AWrongLetterIsTheMostCommonOneNotYetNamed) {
    // Of the commonest consonants, BCDFGHJ, the quotation holds five and H has been named.
    SeatedLevel level("BCDFG");
    level.state.CacheSelectedLetter(Letter::H);
    // J is the one letter of the seven that is neither in the quotation nor named. Drawing it does
    // not mark it as named, so it can come up in all the trials.
    const auto drawsJ = [&] { return level.state.GetRandomIncorrectUnselectedConsonant(false, dice) == Letter::J; };
    EXPECT_EQ(Percent(drawsJ), 100);
    level.state.CacheSelectedLetter(Letter::J);
    EXPECT_EQ(Percent(drawsJ), 0);
}

TEST_F(OpponentsTest, FewHiddenCellsTemptThemToGuessFromTheirSecondTurn) {
    struct Case {
        BotDifficicultyTierEnum tier;
        std::string quote;
        int turns, guesses, right;
    };
    // The numbers are the turns begun, then the percentages of guessing and of guessing right.
    // STOP hides four cells and tempts a Difficult bot 40 times in 100, TO hides two and tempts it
    // each time from the second turn. OA has no consonant to spin for, so even the first turn ends
    // in a guess.
    for (const Case& expected :
         {Case{Difficult, "STOP", 2, 40, 70}, Case{Difficult, "TO", 2, 100, 100}, Case{Difficult, "TO", 1, 0, 0},
          Case{Difficult, "STRENGTH", 2, 0, 0}, Case{Regular, "TO", 2, 50, 70}, Case{Easy, "TO", 2, 25, 50},
          Case{Easy, "OA", 2, 100, 50}, Case{Regular, "OA", 1, 100, 20}}) {
        SCOPED_TRACE(fmt::format("{} {} turn {}", NameOf(expected.tier), expected.quote, expected.turns));
        SeatedLevel level(expected.quote, expected.tier);
        for (int turn = 0; turn < expected.turns; ++turn) level.bot->ThisBotsTurn();
        EXPECT_NEAR(Percent([&] { return Decide(level) == BotDecision::Guess; }), expected.guesses, kTolerance);
        // A bot that never guesses would keep the loop below running forever.
        if (expected.guesses == 0) continue;

        const auto guessesRight = [&] {
            // Decisions other than a guess are passed over, so the share below is taken among
            // guesses alone.
            while (Decide(level) != BotDecision::Guess) {
            }
            // The result can also be empty, when the bot passes. Comparing with true counts such a
            // pass as not right, whereas testing it with ! would find only the passes.
            return level.bot->BotMoves.Guess(dice) == true;
        };
        EXPECT_NEAR(Percent(guessesRight), expected.right, kTolerance);
    }
}

TEST_F(OpponentsTest, OnlyAnEasyOpponentPassesInPlaceOfAWrongGuess) {
    // The bot's moves live inside the closure, which is mutable because guessing is not a const
    // operation.
    EXPECT_NEAR(Percent([&, moves = BotMoves(Easy)]() mutable { return !moves.Guess(dice); }), 27, kTolerance);
    EXPECT_EQ(Percent([&, moves = BotMoves(Regular)]() mutable { return !moves.Guess(dice); }), 0);
}

TEST_F(OpponentsTest, TheyConsiderAVowelOnceATurnWhenTheyCanPay) {
    struct Case {
        BotDifficicultyTierEnum tier;
        std::string quote;
        int money, buys;
    };
    // 2500 is exactly the price of a first vowel and 2499 is one short. SHH has no vowel to buy,
    // and OA has nothing else, so there even a Difficult bot buys.
    for (const Case& expected :
         {Case{Easy, "STOP", 2500, 100}, Case{Easy, "STOP", 2499, 0}, Case{Easy, "SHH", 2500, 0},
          Case{Regular, "STOP", 2500, 50}, Case{Difficult, "STOP", 2500, 0}, Case{Difficult, "OA", 2500, 100}}) {
        SeatedLevel level(expected.quote, expected.tier);
        level.bot->SetMoney(expected.money);
        const auto buys = [&] {
            level.bot->ThisBotsTurn();
            const BotDecision first = Decide(level);
            // Whatever the first decision was, the second one in the same turn must not be a
            // vowel. Deciding does not spend the money, so each trial starts with the same sum.
            EXPECT_NE(Decide(level), BotDecision::BuyVowel);
            return first == BotDecision::BuyVowel;
        };
        EXPECT_NEAR(Percent(buys), expected.buys, kTolerance) << NameOf(expected.tier) << " " << expected.quote;
    }
}

TEST_F(OpponentsTest, TiersSuitTheLevelAndThePlayersExperience) {
    // A multiset ignores the order within a pair but keeps two equal tiers, which a set would
    // merge into one.
    flow::BotAttributeSet set{.Tiers = {Easy, Regular, Difficult}};
    using Pairs = std::set<std::multiset<BotDifficicultyTierEnum>>;
    const auto pairsFor = [&](int difficulty, int played) {
        const flow::MainLevelAttributes level({}, {.levelID = "m1", .rawAnswer = std::string(52, 'A')}, difficulty);
        Pairs pairs;
        // The draws are random, so many are needed for each possible pair to turn up at least
        // once.
        for (int i = 0; i < 500; ++i) {
            const auto tiers = set.GetRandomTiers(level, played, dice);
            pairs.emplace(tiers.begin(), tiers.end());
        }
        return pairs;
    };
    Pairs expected = {{Easy, Regular}, {Regular, Regular}};
    EXPECT_EQ(pairsFor(1, 50), expected);
    // At difficulty 2 a Difficult bot may appear beside a weaker one. Two of them together need
    // more than ten levels played, which is why 10 and 11 are tried.
    expected.insert({{Easy, Difficult}, {Regular, Difficult}});
    EXPECT_EQ(pairsFor(2, 10), expected);
    expected.insert(std::multiset{Difficult, Difficult});
    EXPECT_EQ(pairsFor(2, 11), expected);
    set.Tiers = {Difficult};
    // Difficulty 1 allows no Difficult bot, so no pair can be made from this set.
    EXPECT_THROW(pairsFor(1, 0), std::runtime_error);

    // The override is shared by all bots and outranks the tier given to the constructor.
    Bot::TierOverride() = Difficult;
    EXPECT_EQ(Bot(0, "Olive", nullptr, Easy).Tier(), Difficult);
}

}  // namespace
}  // namespace quorvex::gameplay
