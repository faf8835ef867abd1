/*
 * Plain integer arithmetic on reward amounts, saturating where a product or a sum could leave the
 * range of an int.
 */
#include "flow/state/level_rewards.h"

#include "core/extensions/saturating.h"

namespace quorvex::flow::level_rewards {

int Multiplied(int money, float multiplier) {
    return core::Saturated<int>(static_cast<float>(money) * multiplier);
}

int MainLevelMoney(int levelMoney, float multiplier) {
    const int amount = Multiplied(levelMoney, multiplier);
    // Adding 9 before the division rounds up: 41 becomes 50 and 40 stays 40. Zero and negative
    // amounts pass through unrounded.
    return amount < 1 ? amount : core::SaturatingAdd(amount, 9) / 10 * 10;
}

// An amount of 1000 gives 500 a coin, so two coins; 1001 gives 200, so about five.
int MoneyPerUnit(int amount) {
    if (amount <= 1000) return amount / 2;
    if (amount < 3000) return amount / 5;
    if (amount < 7500) return amount / 7;
    if (amount < 50000) return amount / 10;
    return amount / 15;
}

}  // namespace quorvex::flow::level_rewards
