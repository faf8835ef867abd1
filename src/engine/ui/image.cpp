/*
 * Paints a sprite or a plain rectangle. Draw mixes the colours once and then picks a path by
 * sprite, fit, borders and fill, while the helpers work out the rectangles.
 */
#include "engine/ui/image.h"

#include "engine/application.h"

namespace quorvex::engine {

const Sprite& FindSprite(std::string_view name) {
    return App().graphics.FindSprite(name);
}

void Image::Draw(DrawList& list, Rect rect, const Paint& inherited) {
    if (fillAmount <= 0 || rect.Empty()) return;
    Paint paint = Colored(inherited);
    paint.additive = additive;
    if (bottomColor) paint.bottomColor = inherited.color * *bottomColor * tint * Color{.a = color.a};
    if (paint.color.a <= 0 && !bottomColor) return;

    if (!sprite) return list.AddRect(Filled(rect), paint);
    // Returning here means that Cover takes no account of borders or of a partial fill.
    if (fit == ImageFit::Cover) return DrawCovering(list, rect, paint);
    if (fit == ImageFit::Contain) {
        rect = Contained(rect);
    } else if (sprite->border != Edges{}) {
        return DrawSliced(list, Filled(rect), paint);
    }
    if (fillAmount < 1) return list.AddFilled(*sprite, rect, paint, fillMethod, fillAmount);
    list.AddSprite(*sprite, rect, paint);
}

Rect Image::Painted(Rect rect) const {
    if (!sprite || fit == ImageFit::Cover || sprite->border != Edges{}) return rect;
    if (fit == ImageFit::Contain) rect = Contained(rect);
    for (const auto& rasters : sprite->images) {
        if (rasters.empty()) continue;
        // The visible part is in shares of the picture: 0.1 to 0.9 of a rectangle 200 wide is 20
        // to 180.
        const Rect visible = rasters.front().visible;
        return {rect.At(visible.min), rect.At(visible.max)};
    }
    return rect;
}

Rect Image::Contained(Rect rect) const {
    const Vec2 room = rect.Size() / sprite->size;
    // A 100 by 50 sprite in 300 by 100 has room for 3 and 2 times its size; the smaller, 2, gives
    // 200 by 100, centred.
    return Rect::Around(rect.Center(), sprite->size * std::min(room.x, room.y));
}

void Image::DrawSliced(DrawList& list, Rect rect, const Paint& paint) const {
    const bool sideways = sprite->border.top == 0 && sprite->border.bottom == 0;
    // With borders only at the sides, a sprite 50 high drawn 100 high doubles its border scale.
    list.AddSliced(*sprite, rect, paint, borderScale * (sideways ? rect.Size().y / sprite->size.y : 1));
}

void Image::DrawCovering(DrawList& list, Rect rect, const Paint& paint) const {
    const Vec2 needed = rect.Size() / sprite->size;
    // The shares of the sprite that stay in view: 100 by 50 covering 300 by 100 needs 3 and 2, so
    // it shows the full width and two thirds of the height.
    const Rect shown = Rect::Around(anchor::kCenter, needed / std::max(needed.x, needed.y));
    const auto corner = [&](Vec2 at) { return MeshCorner{rect.At(at), shown.At(at)}; };
    using namespace anchor;
    list.AddQuad(*sprite, {corner(kBottomLeft), corner(kBottomRight), corner(kTopRight), corner(kTopLeft)}, paint);
}

// Plain and sliced images fill by growing, which keeps a bar's round end.
Rect Image::Filled(Rect rect) const {
    const float amount = std::min(fillAmount, 1.f);
    // Grows from the rectangle's min corner, along one axis only.
    return {rect.min, rect.At(fillMethod == FillMethod::Vertical ? Vec2{1, amount} : Vec2{amount, 1})};
}

}  // namespace quorvex::engine
