#include "core/player/player_data.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using Reporting = Scenario;

TEST_F(Reporting, TheGameStartsItsServicesAndReportsABoosterUse) {
    StartToMenu();
    auto& hammer = core::PlayerData::OwnedBoosters().at(core::Booster::BoosterType::Hint);
    hammer.effect = [] {};
    hammer.Use("m0001");

    EXPECT_TRUE(Logged("Social network stand-in"));
    EXPECT_TRUE(Logged("Registering notification"));
    EXPECT_THAT(folder.Read("analytics.jsonl"),
                testing::AllOf(testing::HasSubstr("c_adj_Organic"), testing::HasSubstr("c_boosteruse_crush")));
}

}  // namespace
}  // namespace quorvex::test
