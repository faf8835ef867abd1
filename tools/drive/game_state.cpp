#include "drive/game_state.h"

#include "core/player/player_data.h"
#include "engine/engine.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::drive {

using Json = nlohmann::ordered_json;

Json ReportState() {
    const LiveCounts live = App().Live();
    const auto& record = core::PlayerData::EncryptedDataContainerInstance();
    return {
        {"money", record.Money.Amount()},
        {"gems", record.Gem.Amount()},
        {"lives", record.Life.Amount()},
        {"streak", menus::StreakSystemController::CurrentStreakPointIdx()},
        {"faults", App().Faults()},
        {"live",
         {{"nodes", live.nodes}, {"tasks", live.tasks}, {"tweens", live.tweens}, {"listeners", live.listeners}}},
    };
}

}  // namespace quorvex::drive
