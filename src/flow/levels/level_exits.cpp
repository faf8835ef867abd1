/*
 * Each exit unloads the level scene and hands the transition info on, either to the menu's state
 * change or straight to the reward.
 */
#include "flow/levels/level_exits.h"

#include "core/config/constants.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"

namespace quorvex::flow {

using core::Constants;

// The info is taken by value because the coroutine goes on over several frames, after the caller's
// own copy may be gone.
Task<> LeaveForMainMenu(TransitionInfoPtr info) {
    const SceneOperation unload = LevelLoader::ReturnToMainMenu();
    while (!unload.IsDone()) {
        co_await NextFrame();
        LogInfo("Waiting for async level unload...");
    }
    GameManager::ChangeState(GameStates::MainMenu, info);
    LogInfo("LEVEL IS UNLOADED");
}

void LeaveForBonusLevel(const TransitionInfoPtr& info) {
    LevelLoader::UnloadLevel(Constants::MAIN_LEVEL_SCENE_NAME);
    GameManager::ChangeState(GameStates::BonusLevel, info);
    LevelLoader::LoadNewBonusLevel();
    info->StopFlagging();
    info->GiveLevelEndRewards(true);
}

void LeaveForNextMainLevel(const TransitionInfoPtr& info) {
    // No state change is needed, as the game stays in the main level state.
    LevelLoader::UnloadLevel(Constants::MAIN_LEVEL_SCENE_NAME);
    LevelLoader::LoadNewMainLevel();
    info->GiveLevelEndRewards(true);
}

}  // namespace quorvex::flow
