#include "drive/game_state.h"

#include "engine/engine.h"

namespace quorvex::drive {

using Json = nlohmann::ordered_json;

Json ReportState() {
    const LiveCounts live = App().Live();
    return {
        {"faults", App().Faults()},
        {"live",
         {{"nodes", live.nodes}, {"tasks", live.tasks}, {"tweens", live.tweens}, {"listeners", live.listeners}}},
    };
}

}  // namespace quorvex::drive
