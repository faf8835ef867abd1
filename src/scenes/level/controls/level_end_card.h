#pragma once

#include "level_ui/level_end/level_end_info.h"
#include "scenes/kit/piece.h"

namespace quorvex::scenes {

/// The height above the bottom edge of the button that goes under the card.
inline constexpr float kContinueButtonY = 98;

/// The lettering for a win or a loss. It shrinks to the box that it is given.
kit::Piece<Label> BuildOutcomeTitle(Node& parent, std::string name, bool won);

/// The hidden card, over the bottom edge of `area`.
level_ui::LevelEndInfo& BuildLevelEndCard(Node& area);

}  // namespace quorvex::scenes
