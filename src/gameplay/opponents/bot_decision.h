/*
 * Lists an opponent's moves; DecideBotMove answers with BuyVowel, Guess or Spin.
 */
#pragma once

namespace quorvex::gameplay {

enum class BotDecision { Spin, BuyVowel, Guess, Pass, None };

}  // namespace quorvex::gameplay
