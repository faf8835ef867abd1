/*
 * Checks the coin payout and its split into units against one table of worked cases.
 */
#include "flow/state/level_rewards.h"

#include <limits>

#include <gtest/gtest.h>

namespace quorvex::flow::level_rewards {
namespace {

TEST(LevelRewards, AreRaisedToATenAndFlyInMoreCoinsTheLargerTheyAre) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // `paid` divided by `perUnit` gives the coins: 1001 is raised to 1010 and 1010 / 202 = 5,
    // while 3000 / 7 is rounded down to 428. The last row would overflow, so it stops at the
    // largest multiple of ten in an int.
    const struct {
        int levelMoney;
        float multiplier;
        int paid, perUnit;
    } cases[] = {
        {0, 1, 0, 0},
        {347, 1, 350, 175},
        {1000, 1, 1000, 500},
        {1001, 1, 1010, 202},
        {2995, 1, 3000, 428},
        {5000, 1.5f, 7500, 750},
        {49990, 1, 49990, 4999},
        {60000, 1, 60000, 4000},
        {667, 1.5f, 1000, 500},
        {kMost, 3, 2147483640, 143165576},
    };
    for (const auto& [levelMoney, multiplier, paid, perUnit] : cases) {
        EXPECT_EQ(MainLevelMoney(levelMoney, multiplier), paid) << levelMoney;
        EXPECT_EQ(MoneyPerUnit(paid), perUnit) << levelMoney;
    }
}

}  // namespace
}  // namespace quorvex::flow::level_rewards
