#pragma once

namespace quorvex::gameplay {

/// What the main level's clock is counting down for.
enum class TimerSessionType { ChooseAction, ChooseLetter, MakeGuess, FreeGuess, NoTimer };

}  // namespace quorvex::gameplay
