#pragma once

#include <string>

#include "menus/avatar/avatar_frame_color.h"
#include "platform/json_text.h"

namespace quorvex::menus {

/// One step of the win streak: what reaching it gives once, and what standing on it brings.
struct StreakPoint {
    enum class FirstTimeRewardType { None, Gem, UnlimitedLife, Hint, Time, FreeGuess, Avatar };

    int streakPoint = 1;
    FirstTimeRewardType firstTimeRewardType = FirstTimeRewardType::None;
    /// Gems, minutes or a portrait's index. A booster always comes as one.
    float rewardAmount = 0;
    std::string firstTimeRewardDescriptionText;
    /// Empty where the description reads the same in Turkish.
    std::string turkishDescriptionText;
    float moneyMultiplier = 1;
    AvatarFrameColorType avatarColor = AvatarFrameColorType::Silver;

    /// A member that is missing keeps its default. Throws for a name that is no reward or colour.
    static StreakPoint FromJson(const platform::OrderedJson& json);

    /// The first-time reward's description, in the current language.
    const std::string& RewardCaption() const;
    /// Whether reaching the point for the first time wins something that a prize window offers.
    bool HasFirstTimeReward() const;
    /// Adds the first-time reward to the player's record once. Gems wait there to be shown by ShowPrizes.
    void GrantPrizes() const;
    /// Flies the gems that `grants` calls of GrantPrizes have added.
    void ShowPrizes(int grants) const;
    std::string ToString() const;
};

}  // namespace quorvex::menus
