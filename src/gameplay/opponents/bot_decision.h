#pragma once

#include <string_view>

namespace quorvex::gameplay {

enum class BotDifficicultyTierEnum { Easy, Regular, Difficult };

enum class BotDecision { Spin, BuyVowel, Guess, Pass, None };

constexpr std::string_view NameOf(BotDifficicultyTierEnum tier) {
    using enum BotDifficicultyTierEnum;
    return tier == Difficult ? "Difficult" : tier == Regular ? "Regular" : "Easy";
}

}  // namespace quorvex::gameplay
