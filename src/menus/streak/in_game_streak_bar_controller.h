#pragma once

#include "menus/streak/streak_bar_base.h"
#include "menus/streak/streak_point_container.h"

namespace quorvex::menus {

/// Three points of the ladder, slid in at the end of a main level to show the streak rise or fall. When the point
/// reached has a first-time reward it opens the prize window and makes the level quit.
class InGameStreakBarController final : public StreakBarBase {
public:
    struct Setup {
        /// It runs from the left cell to the right one.
        Filler filler;
        Handle<StreakPointContainer> streakBarContainerLeft, streakBarContainerMid, streakBarContainerRight;
    };

    explicit InGameStreakBarController(Setup setup) : StreakBarBase(setup.filler), parts(std::move(setup)) {}

    /// Lays the bar out for a step that has been made: up, down, or none for a streak that stays.
    void Init(const StreakStep& step);
    /// Slides the bar to the height of a point of the world, or back out of sight.
    Task<> EnableDisableStreakBar(bool on, Vec2 extendPosition = Vec2{0});
    /// The middle point's badge; null unless this level has won a first-time reward.
    Handle<StreakSystemRewardBar> GetRewardForThislevel() const { return parts.streakBarContainerMid->RewardBar(); }

private:
    void OnCreate() override;
    void OnStart() override { SetActive(false); }
    Task<> ShowIncrease() override;

    Task<> SettleOnMiddle(bool animate);
    void ShowPoints(int left, int middle, int right, float fill);

    Setup parts;
    float restingY = 0;
};

}  // namespace quorvex::menus
