/*
 * Checks the levels, tutorial keys, opponents and letter buckets that ship with the game, once per
 * language. The fixture loads the levels of one language and makes that language current, and the
 * tests then walk over the real data. A change to the content alone can therefore make them fail,
 * and the level checks in the loops mostly print the ID of the level at fault.
 */
#include "core/localization/localization_manager.h"
#include "flow/content/bot_attribute_set.h"
#include "flow/content/language_levels.h"
#include "support/app_test.h"

namespace quorvex::flow {
namespace {

using core::Letter, core::LocalizationManager;

class ShippedContent : public test::AppTest, public testing::WithParamInterface<core::TarvelLocalizationLanguages> {
protected:
    // The levels are already loaded when this body runs, because members are initialised first.
    // Load gets the language as an argument and cannot rely on the current language that is set
    // here.
    ShippedContent() { LocalizationManager::SetCurrentLanguage(GetParam()); }

    const LanguageLevels levels = LanguageLevels::Load(GetParam());
};

TEST_P(ShippedContent, HasEnoughLevelsAndNoneTwice) {
    // One set spans the tutorial, main and bonus levels, so an answer shared between two kinds
    // fails as well.
    std::set<std::string> answers{levels.tutorial.Answer()};
    std::map<int, int> drawableOfTier;
    for (const auto& level : levels.main) {
        EXPECT_TRUE(answers.insert(level.Answer()).second) << level.LevelID();
        // A level marked NotRandomLevel adds 0, so the scripted levels do not help a tier to reach
        // its 100.
        drawableOfTier[level.DifficultyTier()] += level.NotRandomLevel ? 0 : 1;
    }
    for (const auto& level : levels.bonus) EXPECT_TRUE(answers.insert(level.Answer()).second) << level.LevelID();

    for (const int tier : {1, 2, 3}) EXPECT_GE(drawableOfTier[tier], 100);
    EXPECT_EQ(levels.Scripted().size(), 20);
    for (const auto* level : levels.Scripted()) EXPECT_TRUE(level->NotRandomLevel) << level->LevelID();
    EXPECT_GE(levels.bonus.size(), 60);
    EXPECT_GE(std::ranges::count(levels.bonus, 2, &LevelAttributes::RowCount), 25);
}

TEST_P(ShippedContent, MainLevelsStartWithEveryCellHidden) {
    for (const auto& level : levels.main) {
        // None stands for an empty cell as well as for a hidden letter, so the count must equal
        // the whole board.
        EXPECT_EQ(std::ranges::count(level.InitialLetterArray(), Letter::None), board::kCells) << level.LevelID();
    }
}

TEST_P(ShippedContent, TheTutorialIsSolvedByTheKeysThatTheHandPointsAt) {
    const auto& keys = LocalizationManager::CurrentTutorialLetterSet();
    // The keys are indexed up to 4 below, so a wrong count has to end the test here.
    ASSERT_EQ(keys.size(), 5);
    std::vector<Letter> hidden;
    for (int cell = 0; cell < board::kCells; ++cell) {
        const Letter letter = levels.tutorial.QuoteLetterArray()[cell];
        if (letter != levels.tutorial.InitialLetterArray()[cell]) hidden.push_back(letter);
    }
    // std::erase takes out all copies of a picked consonant. What stays is in board order, which
    // is why the last check lists key 4 before key 3.
    for (const Letter pick : {keys[0], keys[1]})
        EXPECT_TRUE(core::IsConsonantLetter(pick) && std::erase(hidden, pick) > 0);
    EXPECT_EQ(hidden, (std::vector{keys[2], keys[4], keys[3]}));
}

TEST_P(ShippedContent, OpponentsSuitTheLevelAndHaveEveryConsonantToMissWith) {
    using enum BotDifficicultyTierEnum;
    for (const auto& level : levels.main) {
        const auto tiers = BotAttributeSet::Of(level).GetRandomTiers(level, 10, app->dice);
        EXPECT_LE(std::ranges::count(tiers, Easy), 1);
        EXPECT_LE(std::ranges::count(tiers, Difficult), level.DifficultyTier() == 1 ? 0 : 1);
    }
    for (const auto& sprite : BotAttributeSet::Of(levels.tutorial).avatarSprites) EXPECT_NO_THROW(FindSprite(sprite));

    // This is a copy that the loop may use up. Removal must succeed for consonants and fail for
    // other letters, and an empty result shows that the buckets held nothing beyond the language's
    // own letters.
    auto buckets = LocalizationManager::LetterPoolForBots().Buckets;
    for (const Letter letter : LocalizationManager::LetterSet().Letters) {
        EXPECT_EQ(core::LetterPoolForBotsSO::RemoveLetterFromBucket(letter, buckets), core::IsConsonantLetter(letter));
    }
    EXPECT_TRUE(buckets.empty());
}

INSTANTIATE_TEST_SUITE_P(, ShippedContent, testing::ValuesIn(core::kLanguages),
                         [](const auto& row) { return std::string(NameOf(row.param)); });

}  // namespace
}  // namespace quorvex::flow
