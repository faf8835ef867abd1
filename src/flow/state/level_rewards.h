#pragma once

// What a finished level is worth.
namespace quorvex::flow::level_rewards {

/// Cut towards zero, and held within the range of an int.
int Multiplied(int money, float multiplier);
/// The multiplied money of a main level, raised to a whole ten.
int MainLevelMoney(int levelMoney, float multiplier);
/// What each flying coin carries: the larger the amount, the more coins.
int MoneyPerUnit(int amount);

}  // namespace quorvex::flow::level_rewards
