#pragma once

#include "menus/streak/streak_system_reward_bar.h"

namespace quorvex::menus {

/// One numbered cell of a streak bar. While it is on screen it wears a badge for a reward that is still to be won.
class StreakPointContainer final : public Component {
public:
    enum class PointState { Completed, Current, Incompleted };

    struct Setup {
        Handle<Image> bgImage;
        Handle<Node> flameImage;
        Handle<Label> pointText;
        const Sprite* completed = nullptr;
        const Sprite* incompleted = nullptr;
        TextStyle completedStyle, incompletedStyle, currentStyle;
        /// The badge becomes its child, and so takes its place and scale.
        Handle<Node> badgeSocket;
        Template<StreakSystemRewardBar> rewardBarPrefab;
    };

    explicit StreakPointContainer(Setup setup) : parts(std::move(setup)) {}

    /// Starts over, off screen. A cell without a point stays hidden.
    void Init(const StreakPoint* point);
    void SetState(PointState state);
    bool OnScreen() const { return onScreen; }
    void SetOnScreen(bool on);

    /// Null unless it wears one.
    Handle<StreakSystemRewardBar> RewardBar() const { return streakSystemRewardBar; }
    /// For a point whose reward has just been won, which no longer counts as ahead.
    void WearRewardBar() {
        if (streakPoint && !streakSystemRewardBar) PlaceRewardBar();
    }

private:
    bool HasRewardAhead() const;
    void PlaceRewardBar();
    void ReturnRewardBar();

    Setup parts;
    const StreakPoint* streakPoint = nullptr;
    Handle<StreakSystemRewardBar> streakSystemRewardBar;
    bool onScreen = false;
};

}  // namespace quorvex::menus
