/*
 * Runs the game's state machine: a change is announced to the handlers as an exit, the new state
 * is stored, and the same handlers then hear of the entry. In between changes they get the current
 * state on every update. The manager enlists as a handler itself, and on entry into the menu it
 * starts the flag pipeline as a routine, keeping the transition info beside it so that an
 * interrupted run can be settled.
 */
#include "flow/game_manager.h"

#include "core/config/firebase_controller.h"
#include "core/config/json_tunables.h"
#include "core/connectivity/internet_connection_checker.h"
#include "core/player/player_data.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "flow/state/post_level_flags.h"
#include "flow/state/state_handlers_so.h"
#include "online/gateway/user_account_metadata.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/facebook_controller.h"

namespace quorvex::flow {
namespace {

constexpr int kTargetFrameRate = 60;

struct GameType {
    std::string_view space, name;
};

/// Listed from the sources by the build.
constexpr GameType kGameTypes[] = {
#include "game_types.inc"
};

void StartServices() {
    services::FacebookController::InitializeFacebookSdk();
    core::FirebaseController::Init();
    services::MyAdManager::Init();
}

// For the played IDs 4 and 9 the lines are numbered 0 and 1. The set sorts them by ID, so the
// numbers do not show the order of play.
void LogLevelData(std::string_view kind, const std::set<int>& played, std::size_t unplayed) {
    std::string text;
    for (int position = 0; const int id : played)
        text += fmt::format("{}. Played {} Level ID: {}\n", position++, kind, id);
    LogInfo("{}Unplayed Total {} Level {}", text, kind, unplayed);
}

}  // namespace

GameStates GameManager::CurrentState() {
    const GameManager* manager = Find();
    return manager ? manager->currentState : GameStates::None;
}

// By value, because a handler may destroy whatever the caller keeps `info` in.
void GameManager::ChangeState(GameStates toState, TransitionInfoPtr info) {
    GameManager& manager = *Instance();
    const GameStates fromState = manager.currentState;
    if (toState == fromState) return;
    LogWarning("GameState changing toState:{}--{}", NameOf(toState), info->ToString());

    // Done ahead of both rounds, so handlers of the exit already find the flags prepared and no
    // current level.
    if (toState == GameStates::MainMenu) {
        PrepareFlags(fromState, *info);
        LevelManager::Instance().SetCurrentLevel(nullptr);
    }
    info->ReStartFlagging();
    StateHandlerSO().ForEach([&](IStateHandler& handler) { handler.OnGameStateExit(fromState, toState, info); });
    // Stored between the rounds: CurrentState still gives the old state during the exit calls and
    // the new one during the entry calls.
    manager.currentState = toState;
    info->ReStartFlagging();
    StateHandlerSO().ForEach([&](IStateHandler& handler) { handler.OnGameStateEnter(fromState, toState, info); });
}

void GameManager::GetNS(std::string_view namespaceName) {
    for (const auto& [space, name] : kGameTypes) {
        if (space == namespaceName) LogInfo("{}::{}", space, name);
    }
}

void GameManager::DBG() {
    LogInfo("{}", core::BoosterValues().ToJson());
}

void GameManager::DebugLeveldata() {
    auto& record = core::PlayerData::EncryptedDataContainerInstance();
    LogLevelData("Main", record.PlayedMainLevelIDs(), LevelLoader::LevelOrder().UnplayedMainLevels().size());
    LogLevelData("Bonus", record.PlayedBonusLevelIDs(), LevelLoader::LevelOrder().UnplayedBonusLevels().size());
}

online::UserAccountMetadata GameManager::JsonText(std::string_view jsonToRead) {
    return online::UserAccountMetadata::FromJson(jsonToRead, {});
}

void GameManager::OnInstanceCreate() {
    App().targetFrameRate = kTargetFrameRate;
    EnlistIntoStateHandlers();
}

void GameManager::OnStart() {
    // Runs again whenever the connection returns, so the starters must bear repeated calls. Losing
    // the connection stops nothing here.
    core::InternetConnectionChecker::OnInternetConnectionChanged().Subscribe(*this, [](bool online) {
        if (online) StartServices();
    });
    StartServices();
}

void GameManager::OnUpdate() {
    StateHandlerSO().ForEach([this](IStateHandler& handler) { handler.OnGameStateUpdate(currentState); });
}

void GameManager::OnDestroy() {
    if (IsInstance()) core::EncryptedSaveLoadManager::SavePlayerData();
}

void GameManager::OnGameStateEnter(GameStates fromState, GameStates toState, const TransitionInfoPtr& info) {
    if (toState == GameStates::MainMenu) {
        // Must come before the new info is stored, or the flags left over from the previous visit
        // would be lost unsettled.
        StopFlagPipeline();
        flagPipelineInfo = info;
        flagPipeline = StartRoutine(ExecuteFlags(fromState, info));
    }
    LogWarning("MainMenuPages - gameState change completed:{}--{}", NameOf(toState), info->ToString());
}

void GameManager::StopFlagPipeline() {
    flagPipeline.Stop();
    // The field is emptied before settling, so a second stop finds null and settles nothing twice.
    // It is not emptied when the pipeline ends by itself, so the info settled here may have no
    // flags left to do.
    if (const auto info = std::exchange(flagPipelineInfo, nullptr)) SettleUnfinishedFlags(*info);
}

}  // namespace quorvex::flow
