#pragma once

#include <map>

#include "engine/engine.h"
#include "menus/streak/streak_point.h"

namespace quorvex::menus {

/// The badge that announces a point's first-time reward. Idle badges wait in one queue for the cells of both bars.
class StreakSystemRewardBar final : public Component {
public:
    using Icons = std::map<StreakPoint::FirstTimeRewardType, const Sprite*>;

    struct Setup {
        /// Holds the icon and the amount.
        Handle<Node> card;
        Handle<Image> icon;
        Handle<Label> rewardAmountText;
        Handle<Node> glowObj;
        /// One for every kind of reward.
        Icons icons;
    };

    explicit StreakSystemRewardBar(Setup setup) : parts(std::move(setup)) {}

    /// An idle badge, or null.
    static StreakSystemRewardBar* TakeFromQueue();
    /// Hides it until a cell takes it again.
    void ReturnToQeueu();

    const Sprite* GetIconByType(StreakPoint::FirstTimeRewardType type) const { return parts.icons.at(type); }
    void UpdateContents(const StreakPoint& point);
    /// Trades the card for a growing glow, in which the prize window shows the prizes.
    void RewardPopupMode();

private:
    Setup parts;
};

}  // namespace quorvex::menus
