/*
 * Checks which level is chosen next, mostly without running a scene: the helpers load a level,
 * cancel the scene's operation and mark the level as played. The tests set up and read three
 * pieces of state: the counters behind LevelLoader, the set of played main levels in the player's
 * record, and the catalogue's pools of unplayed levels. Only the last test lets level scenes load,
 * to see them come and go over the menu.
 */
#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "flow/levels/progress_marks.h"
#include "support/app_test.h"

namespace quorvex::flow {
namespace {

using enum core::TarvelLocalizationLanguages;

/// The shipped catalogue, with empty scenes.
class LevelChoice : public test::AppTest {
protected:
    LevelChoice() {
        for (const char* name : {"MainMenu", "MainLevel", "BonusLevel"}) app->scenes.Register(name, [](Node&) {});
        app->scenes.Load("MainMenu", LoadMode::Single);
        RunFrames(2);
    }

    static LevelOrderSO& Catalogue() { return LevelLoader::LevelOrder(); }
    // Needs a level to have been loaded before, because the pointer is dereferenced.
    static const LevelAttributes& Current() { return *LevelManager::Instance().CurrentLevel(); }
    static std::set<int>& Played() { return core::PlayerData::EncryptedDataContainerInstance().PlayedMainLevelIDs(); }

    // Sets the count without playing, so the set of played levels isn't filled to match. Tests of
    // the random draw pass 21, which is past the 20 numbered levels of the opening.
    static void StartAfter(int levels) {
        SetTutorialFinished();
        LevelLoader::SetTotalMainLevelsPlayed(levels);
    }

    static const MainLevelAttributes& PlayMain(bool failed = false) {
        // The level is already chosen when this returns, so cancelling the operation doesn't undo
        // the choice, and marking must follow it to find the right current level.
        LevelLoader::LoadNewMainLevel().operation.Cancel();
        LevelLoader::MarkPlayedLastUnlockedLevel(&Current(), failed);
        return *LevelManager::Instance().CurrentMainLevel();
    }

    static const LevelAttributes& PlayBonus() {
        LevelLoader::LoadNewBonusLevel().operation.Cancel();
        LevelLoader::MarkPlayedLastUnlockedLevel(&Current(), false);
        return Current();
    }
};

TEST_F(LevelChoice, TheTutorialLeadsIntoTheOpeningAndThenTheDraw) {
    EXPECT_TRUE(PlayMain().IsTutorial());
    EXPECT_EQ(LevelLoader::TotalMainLevelsWon(), 0);
    SetTutorialFinished();
    for (int number = 1; number <= 20; ++number) {
        // The tutorial makes the count of played levels equal to `number` here. The lost fifth
        // level doesn't delay the bonus at 6, so it's plays that count, not wins.
        EXPECT_EQ(LevelLoader::TimeToPlayBonus(), number % 3 == 0);
        EXPECT_EQ(PlayMain(number == 5).LevelIDNumber(), number);
    }
    EXPECT_FALSE(PlayMain().NotRandomLevel);
    // Played: the tutorial, 20 of the opening and one drawn, 22 in all. Won: the same without the
    // tutorial and the lost fifth level, 20.
    EXPECT_EQ(LevelLoader::TotalMainLevelsPlayed(), 22);
    EXPECT_EQ(LevelLoader::TotalMainLevelsWon(), 20);
}

TEST_F(LevelChoice, AReplayCountsOnlyWhenTheOpeningServedIt) {
    StartAfter(3);
    Played() = {1, 2, 3};
    const auto& served = PlayMain();
    EXPECT_EQ(served.LevelIDNumber(), 3);
    // The opening goes by the count: at 3 it serves level 3, though that is in the set, and the
    // first mark raises the count to 4. If this second mark counted too, level 5 would come next.
    LevelLoader::MarkPlayedLastUnlockedLevel(&served, false);
    EXPECT_EQ(PlayMain().LevelIDNumber(), 4);
}

TEST_F(LevelChoice, APlayedLevelIsSavedTogetherWithItsCount) {
    StartAfter(21);
    const int number = PlayMain().LevelIDNumber();
    Restart();
    EXPECT_EQ(LevelLoader::TotalMainLevelsPlayed(), 22);
    EXPECT_EQ(Played(), std::set{number});
}

TEST_F(LevelChoice, WinsWalkTheTiersAndALossStartsThemOver) {
    StartAfter(21);
    std::vector<int> tiers;
    for (int i = 0; i < 8; ++i) tiers.push_back(PlayMain(i == 4).DifficultyTier());
    // The fifth play is the lost one, so the sixth begins the walk again with 1, 2, 1.
    EXPECT_EQ(tiers, (std::vector{1, 2, 1, 3, 1, 1, 2, 1}));
}

TEST_F(LevelChoice, AnExhaustedTierIsReleasedAlone) {
    StartAfter(21);
    const MainLevelAttributes* last = nullptr;
    for (const auto& level : Catalogue().MainLevelOrder()) {
        if (level.DifficultyTier() == 1) last = &level;
        if (level.DifficultyTier() != 3) Played().insert(level.LevelIDNumber());
    }
    // Tier 1 now has a single unplayed level, tier 2 has none and tier 3 is untouched. The first
    // draw must therefore take `last`, and the second must release tier 2 before it can draw from
    // it.
    Played().erase(last->LevelIDNumber());

    EXPECT_EQ(&PlayMain(), last);
    EXPECT_EQ(PlayMain().DifficultyTier(), 2);
    for (const auto& level : Catalogue().MainLevelOrder()) {
        // Tier 1 is used up but not yet released, and of tier 2 only the level just drawn counts
        // as played.
        const bool played = level.DifficultyTier() == 1 || &level == &Current();
        EXPECT_EQ(Played().contains(level.LevelIDNumber()), played) << level.LevelID();
    }
}

TEST_F(LevelChoice, BonusLevelsStartShortAndAllComeOnceBeforeAnyRepeats) {
    std::set<int> seen;
    for (std::size_t i = 0; i < Catalogue().BonusLevelOrder().size(); ++i) {
        const auto& level = PlayBonus();
        EXPECT_TRUE(seen.insert(level.LevelIDNumber()).second);
        // The first six bonus levels must have two rows; later ones may have any number.
        EXPECT_TRUE(i >= 6 || level.RowCount() == 2);
    }
    PlayBonus();
    EXPECT_EQ(LevelLoader::TotalBonusLevelsWon(), seen.size() + 1);
}

TEST_F(LevelChoice, ALanguageChangeReplacesTheLevelAndBothPools) {
    StartAfter(21);
    PlayBonus();
    PlayMain();
    // With no main level marked as played, the 20 missing from the pool below can't be put down to
    // plays.
    Played().clear();
    core::LocalizationManager::SetCurrentLanguage(Turkish);
    EXPECT_EQ(Current().Language(), Turkish);
    EXPECT_EQ(Catalogue().UnplayedMainLevels().size(), Catalogue().MainLevelOrder().size() - 20);
    EXPECT_EQ(Catalogue().UnplayedBonusLevels().size(), Catalogue().BonusLevelOrder().size() - 1);
}

TEST_F(LevelChoice, EachRateUsPromptWaitsForItsCount) {
    const auto dueAt = [](int levels) {
        StartAfter(levels);
        return LevelLoader::TimeToShowRateUs();
    };
    EXPECT_FALSE(dueAt(3));
    EXPECT_TRUE(dueAt(4));
    SetRateUsShown(1, true);
    EXPECT_FALSE(dueAt(9));
    EXPECT_TRUE(dueAt(10));
}

TEST_F(LevelChoice, LevelScenesComeAndGoOverTheMenu) {
    EXPECT_THROW(LevelLoader::LoadLevel(), std::logic_error);
    EXPECT_THROW(LevelLoader::ReturnToMainMenu(), std::logic_error);

    LevelLoader::LoadNewBonusLevel();
    RunFrames(2);
    // A handle turns false once its node is gone, which tells the restarted scene from the first
    // one of the same name.
    const Handle<Node> firstTry = app->scenes.ActiveScene();
    EXPECT_EQ(firstTry->name, "BonusLevel");
    LevelLoader::RestartBonusLevel();
    RunFrames(4);
    EXPECT_FALSE(firstTry);
    EXPECT_EQ(app->scenes.ActiveScene().name, "BonusLevel");

    // The return must unload the level even when the menu is already the active scene.
    app->scenes.SetActiveScene("MainMenu");
    LevelLoader::ReturnToMainMenu();
    RunFrames(2);
    EXPECT_EQ(app->scenes.LoadedScenes().size(), 1);
}

}  // namespace
}  // namespace quorvex::flow
