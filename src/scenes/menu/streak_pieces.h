#pragma once

#include "menus/streak/streak_bar_base.h"
#include "menus/streak/streak_point_container.h"

namespace quorvex::scenes {

// What the two streak bars and the prize window are made of.

menus::StreakSystemRewardBar& BuildRewardBadge(Node& parent);
menus::StreakPointContainer& BuildStreakCell(Node& parent);
/// A line across the middle of its parent, short of each side by `margin`.
menus::StreakBarBase::Filler BuildStreakLine(Node& parent, float margin);

}  // namespace quorvex::scenes
