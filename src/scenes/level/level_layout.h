#pragma once

#include "engine/engine.h"

/// The measures that the pieces of a level's scene share.
namespace quorvex::scenes::level_layout {

/// A point of the 1080x1920 design, given from its top left corner, as an offset from its centre.
constexpr Vec2 FromCenter(float x, float yDown) {
    return {x - Screen::kDesignSize.x / 2, Screen::kDesignSize.y / 2 - yDown};
}
/// The same as an offset from the middle of its bottom edge.
constexpr Vec2 FromBottom(float x, float yDown) {
    return {x - Screen::kDesignSize.x / 2, Screen::kDesignSize.y - yDown};
}

/// The banner's strip, below the notch.
inline constexpr float kBannerHeight = 185;
/// The strip of the buttons, the keyboard and the move cards.
inline constexpr float kBottomHeight = 620;

// In the set.
inline constexpr Vec2 kBoardCenter = FromCenter(540, 1044), kBoardSize{1072, 500};
inline constexpr Vec2 kCategoryCenter = FromCenter(540, 768);
inline constexpr Vec2 kScoreCenter = FromCenter(540, 643);

/// From the centre of the stage.
inline constexpr Vec2 kDrumCenter = FromCenter(540, 1040);

}  // namespace quorvex::scenes::level_layout
