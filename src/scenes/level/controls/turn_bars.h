#pragma once

#include "level_ui/turn/booster_bar.h"
#include "level_ui/turn/spin_buttons_bar.h"

namespace quorvex::scenes {

/// VOWEL, SPIN and GUESS, hanging from the top edge of `strip`.
level_ui::SpinButtonsBar& BuildSpinButtonsBar(Node& strip);
/// The tray on the bottom edge of `area`.
level_ui::BoosterBar& BuildBoosterBar(Node& area, Node& spinButton);

}  // namespace quorvex::scenes
