#pragma once

#include "level_ui/level_end/level_end_info.h"
#include "scenes/kit/piece.h"
#include "scenes/kit/theme.h"

namespace quorvex::scenes {

/// The button that goes under the card, and the height of its middle above the bottom edge, a margin clear of it.
inline constexpr Vec2 kContinueButtonSize{520, 144};
inline constexpr float kContinueButtonY = kit::kMargin + kContinueButtonSize.y / 2;

/// The lettering for a win or a loss. It shrinks to the box that it is given.
kit::Piece<Label> BuildOutcomeTitle(Node& parent, std::string name, bool won);

/// The hidden card, over the bottom edge of `area`.
level_ui::LevelEndInfo& BuildLevelEndCard(Node& area);

}  // namespace quorvex::scenes
