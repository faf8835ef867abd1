#pragma once

#include "engine/engine.h"

namespace quorvex::core::ScrollRectExtensions {

/// The content's position that centres the child as nearly as the ends allow, with the layout brought up to date
/// first. In a vertical view the child ends `yOffset` above the centre.
Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& view, const Node& child, float yOffset = 0);

/// Goes there at once, and stops any glide.
void SnapPositionToBringChildIntoView(ScrollView& view, const Node& child, float yOffset = 0);

}  // namespace quorvex::core::ScrollRectExtensions
