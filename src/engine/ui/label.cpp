/*
 * Refreshes one stored layout from the current text, style and rectangle whenever it is needed,
 * for drawing and link lookup alike.
 */
#include "engine/ui/label.h"

#include "engine/application.h"

namespace quorvex::engine {

const TextLayout& Label::LaidOutIn(Rect rect) {
    layout.Set(App().graphics, text, style, rect);
    return layout;
}

std::optional<std::string_view> Label::LinkAt(Vec2 world) {
    // The layout lies in the node's space, so the point is brought there first.
    return Layout().LinkAt(GetNode().Place().toWorld.Inverse() * world);
}

void Label::Draw(DrawList& list, Rect rect, const Paint& inherited) {
    const Paint paint = Colored(inherited);
    if (!text.empty() && paint.color.a > 0) list.AddText(LaidOutIn(rect), paint);
}

}  // namespace quorvex::engine
