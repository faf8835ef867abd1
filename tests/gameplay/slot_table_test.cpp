/*
 * Checks that the wheel's slots are drawn by weight, that a draw maps to exactly one slot, and
 * that a table which cannot be spun is refused on loading. The shipped wheels are checked for
 * their contents and their odds, a small table written in the test for the exact boundaries.
 */
#include "gameplay/wheel/slot_table.h"

#include <map>

#include <gtest/gtest.h>

namespace quorvex::gameplay {
namespace {

using enum SlotWheelUnitType;

TEST(SlotTable, SlotsComeUpInProportionToTheirWeights) {
    const SlotTable wheel = SlotTable::Load("main");
    ASSERT_EQ(wheel.SlotWheelUnits().size(), 20u);
    engine::Random dice(7);
    std::map<SlotWheelUnitType, int> picks;
    for (int spin = 0; spin < 102'000; ++spin) ++picks[wheel.GetRandom(dice).type];

    EXPECT_NEAR(picks[_1000_Dollars], 16'000, 500);
    // Each tolerance here is more than four standard deviations of its count, for example 500
    // against about 116 for the 16,000.
    EXPECT_NEAR(picks[_500_Dollars], 10'000, 400);
    EXPECT_NEAR(picks[SKIP_TURN], 1300, 150);
    EXPECT_NEAR(picks[BANKRUPT], 1300, 150);
    EXPECT_NEAR(picks[_50000_Dollars], 500, 100);
}

TEST(SlotTable, ADrawOnABoundaryBelongsToTheEarlierSlot) {
    const SlotTable wheel = SlotTable::Parse(R"([
        {"name": "BANKRUPT", "weight": 0}, {"name": "500 Dollars", "weight": 2},
        {"name": "750 Dollars", "weight": 1}, {"name": "SKIP TURN", "weight": 0}])");
    // A draw belongs to the first slot whose running total reaches it. The totals are 0, 2, 3 and
    // 3, so 2 still falls in slot 1, 2.01 in slot 2, and 3 never gets to the last slot.
    for (const auto& [draw, index] : std::map<float, int>{{0, 0}, {0.01f, 1}, {2, 1}, {2.01f, 2}, {3, 2}}) {
        EXPECT_EQ(wheel.SlotAt(draw).wheelIdx, index) << draw;
    }
}

TEST(SlotTable, TheLuckyWheelHoldsOnlyLargeAmounts) {
    const SlotTable wheel = SlotTable::Load("lucky");
    EXPECT_NEAR(wheel.TotalWeight(), 55.9f, 0.001f);
    for (const SlotWheelUnit& slot : wheel.SlotWheelUnits()) EXPECT_GE(slot.m_money, 3000);
}

TEST(SlotTable, RefusesATableThatCannotBeSpun) {
    for (const char* json : {"[]", R"([{"name": "12 Dollars", "weight": 1}])",
                             R"([{"name": "BANKRUPT", "weight": -1}])", R"([{"name": "BANKRUPT"}])"}) {
        EXPECT_ANY_THROW(SlotTable::Parse(json)) << json;
    }
}

}  // namespace
}  // namespace quorvex::gameplay
