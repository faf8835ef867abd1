/*
 * Gives three, four and five stars in turn and checks which ratings lead on to the store.
 */
#include "menus/popups/pop_up_group.h"
#include "menus/popups/rate_us_popup.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using menus::RateUsPopup;

class RateUs : public Scenario {
protected:
    void Rate(int stars) {
        menus::PopUpGroup::ShowRateusPopup().Raise();
        Wait(2);
        Tap(fmt::format("Star_{}", stars));
        Tap("submitButton");
        Wait(1);
        EXPECT_THAT(State()["popups"], testing::IsEmpty());
    }
};

TEST_F(RateUs, OnlyAGoodRatingLeadsToTheStoreWhosePreparedSheetServesOnce) {
    StartToMenu();
    Rate(3);
    EXPECT_FALSE(RateUsPopup::PlayerRatedEnough());
    EXPECT_FALSE(Logged("launchFlowOperationRoutine"));

    Rate(4);
    EXPECT_TRUE(RateUsPopup::PlayerRatedEnough());
    Tap("SandboxReview/closeButton");
    EXPECT_FALSE(Logged("market://"));

    // The four-star rating has used up the review sheet, so this one opens the store page instead.
    // The log covers the whole run, hence the negative check before it.
    Rate(5);
    EXPECT_TRUE(Logged("market://details?id=example.quorvex"));
}

}  // namespace
}  // namespace quorvex::test
