#include "core/extensions/scroll_rect_extensions.h"

namespace quorvex::core::ScrollRectExtensions {
namespace {

float SnapOffset(ScrollView& view, const Node& child, float yOffset) {
    // Innermost first, since a stack that fits its line changes the size that the one around it reads.
    const auto stacks = view.Content().GetAllInChildren<Stack>();
    for (auto stack = stacks.rbegin(); stack != stacks.rend(); ++stack) (*stack)->Arrange();
    return view.OffsetToCenter(child, view.ScrollAxis() == Axis::Vertical ? yOffset : 0);
}

}  // namespace

Vec2 GetSnapToPositionToBringChildIntoView(ScrollView& view, const Node& child, float yOffset) {
    return view.ContentPositionAt(SnapOffset(view, child, yOffset));
}

void SnapPositionToBringChildIntoView(ScrollView& view, const Node& child, float yOffset) {
    view.SetOffset(SnapOffset(view, child, yOffset));
}

}  // namespace quorvex::core::ScrollRectExtensions
