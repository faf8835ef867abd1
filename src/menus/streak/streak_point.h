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
    /// Grants the first-time reward, twice over with `rewardedBonus`.
    void ApplyPrizes(bool animate, bool rewardedBonus) const;
    std::string ToString() const;
};

}  // namespace quorvex::menus
