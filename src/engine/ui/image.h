#pragma once

#include <optional>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/ui_component.h"

namespace quorvex::engine {

/// Looks up "group/name" in the running application's atlas. Throws, naming it, when there is no such sprite.
const Sprite& FindSprite(std::string_view name);

enum class ImageFit {
    /// Fills the rectangle. A sprite with borders is nine-sliced; one with borders only at its sides scales them with
    /// the rectangle's height, so that a button keeps its shape.
    Stretch,
    /// As large as fits inside, keeping its proportions.
    Contain,
    /// As small as covers the rectangle, keeping its proportions; the rest is cut off.
    Cover,
};

/// A sprite, or without one a plain rectangle.
class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(std::string_view spriteName) { SetSprite(spriteName); }
    explicit Image(Color solid) { color = solid; }

    void SetSprite(std::string_view name) { sprite = &FindSprite(name); }
    void Draw(DrawList& list, Rect rect, const Paint& paint) override;
    /// The part of the rectangle that it paints: a picture in its proportions where it keeps them, and without the
    /// clear margins of its sprite.
    Rect Painted(Rect rect) const;

    const Sprite* sprite = nullptr;
    ImageFit fit = ImageFit::Stretch;
    float borderScale = 1;
    /// Shows only this much of the picture.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Makes a vertical gradient down from `color`, and fades with it.
    std::optional<Color> bottomColor;
    bool additive = false;

private:
    Rect Contained(Rect rect) const;
    void DrawSliced(DrawList& list, Rect rect, const Paint& paint) const;
    void DrawCovering(DrawList& list, Rect rect, const Paint& paint) const;
    Rect Filled(Rect rect) const;
};

}  // namespace quorvex::engine
