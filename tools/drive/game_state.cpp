/*
 * Gathers the player's record, the menus, the level and the engine's counts into one JSON object.
 * It reads them through App() and static members, so the game in question must already be the
 * current one, as Driver::State sees to.
 */
#include "drive/game_state.h"

#include "core/player/player_data.h"
#include "drive/level_state.h"
#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "menus/popups/pop_up_group.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::drive {

using Json = nlohmann::ordered_json;

Json ReportState() {
    const LiveCounts live = App().Live();
    const auto& record = core::PlayerData::EncryptedDataContainerInstance();
    // Each entry is a pair that starts with a string, which makes the list an object and not an
    // array. The keys keep this order, and level is null when none is being played.
    return {
        {"gameState", NameOf(flow::GameManager::CurrentState())},
        {"money", record.Money.Amount()},
        {"gems", record.Gem.Amount()},
        {"lives", record.Life.Amount()},
        {"streak", menus::StreakSystemController::CurrentStreakPointIdx()},
        {"levelsPlayed", flow::LevelLoader::TotalMainLevelsPlayed()},
        {"popups", menus::PopUpGroup::OpenPopups()},
        {"faults", App().Faults()},
        {"live",
         {{"nodes", live.nodes}, {"tasks", live.tasks}, {"tweens", live.tweens}, {"listeners", live.listeners}}},
        {"level", ReportLevel()},
    };
}

}  // namespace quorvex::drive
