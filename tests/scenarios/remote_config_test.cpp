/*
 * Checks that a bonus interval of zero from the remote configuration keeps a bonus level from
 * falling due after three main levels.
 */
#include "flow/levels/level_loader.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using RemoteValues = Scenario;

TEST_F(RemoteValues, AnIntervalOfZeroTurnsBonusLevelsOff) {
    folder.Write("remote_config.json", R"({"BONUS_LEVEL_INTERVAL": 0})");
    StartToMenu();
    flow::LevelLoader::SetTotalMainLevelsPlayed(3);
    EXPECT_FALSE(flow::LevelLoader::TimeToPlayBonus());
}

}  // namespace
}  // namespace quorvex::test
