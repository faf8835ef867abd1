#pragma once

#include "level_ui/hud/gem_indicator.h"
#include "scenes/kit/buttons.h"

namespace quorvex::scenes {

/// The HUD and the flying currency, each on its own layer of the menu scene, in use over the levels too.
void BuildHud(Node& root);

struct GemCounterParts {
    kit::Piece<level_ui::GemIndicator> indicator;
    /// Has no listener yet.
    kit::ButtonPiece button;
};

/// Where the HUD's gem counter lies, from the top left of a strip across the top of the stage.
inline constexpr Vec2 kHudGemsPlace{476, -92};

/// A pill that keeps showing the player's gems, named "gemIndicator". Place `indicator`.
GemCounterParts BuildGemCounter(Node& parent, std::string buttonName);
/// For the popup layer, whose parent covers the stage: where the HUD has its gems, clear of the cut-out and the banner.
GemCounterParts BuildPopupGemCounter(Node& layer);

}  // namespace quorvex::scenes
