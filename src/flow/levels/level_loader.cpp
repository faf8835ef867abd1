/*
 * Chooses a level through the catalogue, makes it current in LevelManager and loads the scene for
 * its kind beside the menu. When the load completes, the start is reported and the scene becomes
 * the active one. A finished level is entered in the player's played set, taken out of the
 * catalogue's pool and added to counters in the preferences. The main counter feeds back into the
 * next choice, since it decides the scripted opening, the bonus interval and the rating prompt.
 */
#include "flow/levels/level_loader.h"

#include <stdexcept>

#include "core/config/constants.h"
#include "core/extensions/saturating.h"
#include "core/player/player_data.h"
#include "flow/levels/level_manager.h"
#include "flow/levels/progress_marks.h"
#include "services/analytics/firebase_events_logger.h"

namespace quorvex::flow {
namespace {

using core::Constants;

constexpr std::string_view kMainPlayedKey = "total_levels_played", kMainWonKey = "total_main_won";
constexpr std::string_view kBonusPlayedKey = "total_bonus_played", kBonusWonKey = "total_bonus_won";
/// So many bonus levels are short ones, to ease the player in.
constexpr int kShortBonusLevels = 6, kShortBonusRows = 2;

struct LoaderEvents {
    Event<> levelLoading;
};

void Count(std::string_view key) {
    App().preferences.SetInt(key, core::SaturatingAdd(App().preferences.GetInt(key), 1));
}

// The callback owns its copy of the name, because it runs after this function has returned.
void MakeActiveWhenDone(const SceneOperation& operation, std::string scene) {
    operation.Completed().Subscribe(App().lifetime, [scene = std::move(scene)] { App().scenes.SetActiveScene(scene); });
}

/// Tells of the level that is current now: a change of language may have replaced it while its scene was held back.
void ReportLevelStart() {
    const auto& manager = LevelManager::Instance();
    if (const auto* main = manager.CurrentMainLevel()) {
        services::FirebaseEventsLogger::LogStartMainLevelFirebaseEvent(main->LevelID(), main->DifficultyTier());
    } else if (const auto* bonus = manager.CurrentBonusLevel()) {
        services::FirebaseEventsLogger::LogStartBonusFirebaseEvent(bonus->LevelID());
    }
}

std::string SceneToLeave() {
    const std::string& active = App().scenes.ActiveScene().name;
    if (active != Constants::MAIN_MENU_SCENE_NAME) return active;
    // The menu is still the active scene while a level's activation is pending, so the level has
    // to be found among the loaded scenes.
    for (const auto& scene : App().scenes.LoadedScenes()) {
        const std::string& name = scene->name;
        if (name == Constants::MAIN_LEVEL_SCENE_NAME || name == Constants::BONUS_LEVEL_SCENE_NAME) return name;
    }
    throw std::logic_error("Active scene is Main menu but trying to unload it");
}

void MarkMainPlayed(int number, bool failed) {
    auto& catalogue = LevelLoader::LevelOrder();
    // The second member is false when the number was in the set already, which marks a replay.
    const bool isNew = core::PlayerData::EncryptedDataContainerInstance().PlayedMainLevelIDs().insert(number).second;
    // The opening goes by the count alone. If its level did not count, the player would get that one for ever.
    const auto* due = catalogue.ScriptedLevel(LevelLoader::TotalMainLevelsPlayed());
    // Settled before the counter rises, since the due level depends on it. At a count of 3 the
    // third scripted level is due; finishing it raises the count to 4, and the fourth comes next,
    // even if the third had been played before.
    const bool isDue = due && due->LevelIDNumber() == number;
    if (!isNew && !isDue) return;

    // This also moves the difficulty tier, so it must not run for a replay that does not count.
    catalogue.RemoveFromUnplayedMainLevels(number, failed);
    if (!failed) Count(kMainWonKey);
    Count(kMainPlayedKey);
}

void MarkBonusPlayed(int number, bool failed) {
    // Unlike a main level, a repeated bonus level has no exception: it counts again only after the
    // played set has been emptied for a new round.
    if (!core::PlayerData::EncryptedDataContainerInstance().PlayedBonusLevelIDs().insert(number).second) return;
    LevelLoader::LevelOrder().RemoveFromUnplayedBonusLevels(number);
    if (!failed) Count(kBonusWonKey);
    Count(kBonusPlayedKey);
}

}  // namespace

LevelOrderSO& LevelLoader::LevelOrder() {
    return LevelManager::Instance().LevelOrder();
}

int LevelLoader::TotalMainLevelsPlayed() {
    return App().preferences.GetInt(kMainPlayedKey);
}

void LevelLoader::SetTotalMainLevelsPlayed(int count) {
    App().preferences.SetInt(kMainPlayedKey, count);
}

int LevelLoader::TotalMainLevelsWon() {
    return App().preferences.GetInt(kMainWonKey);
}

int LevelLoader::TotalBonusLevelsPlayed() {
    return App().preferences.GetInt(kBonusPlayedKey);
}

int LevelLoader::TotalBonusLevelsWon() {
    return App().preferences.GetInt(kBonusWonKey);
}

bool LevelLoader::TimeToPlayBonus() {
    const int played = TotalMainLevelsPlayed(), interval = Constants::BONUS_LEVEL_INTERVAL();
    // With an interval of 5, the counts 5, 10 and 15 give true, and 0 does not. An interval of 0
    // means no bonus levels, and is tested before the remainder to avoid dividing by zero.
    return played > 0 && interval != 0 && played % interval == 0;
}

bool LevelLoader::TimeToShowRateUs() {
    const int played = TotalMainLevelsPlayed();
    // Each threshold has its own mark, so a count that has passed two of them keeps giving true
    // until both are marked as shown.
    return (played >= Constants::RATE_US_LEVEL_COUNT_1_AND() && !RateUsShown(1)) ||
           (played >= Constants::RATE_US_LEVEL_COUNT_2_AND() && !RateUsShown(2)) ||
           (played >= Constants::RATE_US_LEVEL_COUNT_3_AND() && !RateUsShown(3));
}

LevelLoad LevelLoader::LoadNewMainLevel() {
    auto& catalogue = LevelOrder();
    // Until the tutorial is finished it is served again on every request, whatever the count says.
    LevelManager::Instance().SetCurrentLevel(TutorialFinished()
                                                 ? &catalogue.GetNextMainLevelAttribute(TotalMainLevelsPlayed())
                                                 : &catalogue.TutorialLevel());
    return LoadLevel();
}

LevelLoad LevelLoader::LoadNewBonusLevel() {
    // Bonus counts 0 to 5 ask for two rows. From 6 on, the 0 asks for no particular length.
    const int desiredRowCount = TotalBonusLevelsPlayed() < kShortBonusLevels ? kShortBonusRows : 0;
    LevelManager::Instance().SetCurrentLevel(&LevelOrder().RandomUnlockedBonusLevelAtt(desiredRowCount));
    return LoadLevel();
}

LevelLoad LevelLoader::LoadLevel() {
    const LevelAttributes* level = LevelManager::Instance().CurrentLevel();
    if (!level) throw std::logic_error("Current level is null");
    const MainLevelAttributes* main = LevelManager::Instance().CurrentMainLevel();
    LevelLoading().Raise();

    if (main) {
        LogInfo("LOADING TIER_{} MAIN LEVEL --- {}", main->DifficultyTier(), level->LevelID());
    } else {
        LogInfo("LOADING BONUS LEVEL --- {}", level->LevelID());
    }
    const std::string scene = main ? Constants::MAIN_LEVEL_SCENE_NAME : Constants::BONUS_LEVEL_SCENE_NAME;
    const SceneOperation operation = App().scenes.Load(scene, LoadMode::Additive);
    operation.Completed().Subscribe(App().lifetime, [] { ReportLevelStart(); });
    MakeActiveWhenDone(operation, scene);
    return {operation, main ? main->DifficultyTier() : 0};
}

Event<>& LevelLoader::LevelLoading() {
    return Slot<LoaderEvents>().levelLoading;
}

SceneOperation LevelLoader::ReturnToMainMenu() {
    // Saved before the scene is looked up, so the record is written even if SceneToLeave then
    // throws.
    core::EncryptedSaveLoadManager::SavePlayerData();
    SceneOperation operation = UnloadLevel(SceneToLeave());
    MakeActiveWhenDone(operation, Constants::MAIN_MENU_SCENE_NAME);
    return operation;
}

// Goes around LoadLevel: the current level stays the same, no loading event is raised and no
// second start is reported.
void LevelLoader::RestartBonusLevel() {
    constexpr const char* kScene = Constants::BONUS_LEVEL_SCENE_NAME;
    UnloadLevel(kScene);
    MakeActiveWhenDone(App().scenes.Load(kScene, LoadMode::Additive), kScene);
}

SceneOperation LevelLoader::UnloadLevel(std::string sceneName) {
    return App().scenes.Unload(std::move(sceneName));
}

void LevelLoader::MarkPlayedLastUnlockedLevel(const LevelAttributes* level, bool failed) {
    // Without a level nothing is counted and nothing is saved.
    if (!level) return;
    if (level->IsTutorial()) {
        // The tutorial enters neither the played set nor the pool. It lifts a fresh count from 0
        // to 1, where the scripted opening begins.
        Count(kMainPlayedKey);
    } else if (level->LevelType() == LevelType::Main) {
        MarkMainPlayed(level->LevelIDNumber(), failed);
    } else {
        MarkBonusPlayed(level->LevelIDNumber(), failed);
    }
    core::EncryptedSaveLoadManager::SavePlayerData();  // The played sets go into the same commit as their counters.
}

}  // namespace quorvex::flow
