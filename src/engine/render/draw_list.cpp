/*
 * Turns sprites, rectangles, free quads and text into one list of vertices and indices, cut to the
 * clip rectangle on the way. Begin has to come first in a frame, because it picks the atlas pages
 * and empties the lists. The Add methods build polygons; those of sprites go through EmitTrimmed,
 * which turns fractions of the sprite into texels, while glyphs and plain rectangles go straight
 * to Emit. Emit appends in call order, so what is added later lies on top, and it opens a new
 * batch when the page changes.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/text/glyph_cache.h"
#include "engine/render/text_layout.h"

namespace quorvex::engine {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};

/// Linear filtering starts to skip texels at two to a pixel; a smaller copy takes over a little before that.
constexpr float kMostTexelsPerPixel = 1.75f;

/// An additive colour is a premultiplied one that hides nothing.
glm::vec4 Premultiply(Color color, bool additive) {
    // Only alpha is clamped here; ToByte limits the channels at the end. Red at alpha 0.5 becomes
    // {0.5, 0, 0, 0.5}, or {0.5, 0, 0, 0} when additive.
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every vertex.
    return channel > 0 ? std::uint8_t(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

/// A paint's colour at a fraction of its shape's height.
glm::vec4 ColorAt(const Paint& paint, float height) {
    // Height 0 is the bottom and 1 the top. Both ends are premultiplied before they are mixed, as
    // the vertices between them will be.
    const glm::vec4 top = Premultiply(paint.color, paint.additive);
    return paint.bottomColor ? glm::mix(Premultiply(*paint.bottomColor, paint.additive), top, height) : top;
}

// The corners go round from the bottom left, with y up. Callers may pass a `uv` whose min and max
// are swapped in y to turn the picture over.
Polygon Quad(const Transform& transform, Rect local, Rect uv, glm::vec4 bottom, glm::vec4 top) {
    return {{transform * local.min, uv.min, bottom},
            {transform * Vec2{local.max.x, local.min.y}, {uv.max.x, uv.min.y}, bottom},
            {transform * local.max, uv.max, top},
            {transform * Vec2{local.min.x, local.max.y}, {uv.min.x, uv.max.y}, top}};
}

Polygon Quad(const Paint& paint, Rect local, Rect uv) {
    return Quad(paint.transform, local, uv, ColorAt(paint, 0), ColorAt(paint, 1));
}

// The lengths of the axes, so turning or mirroring a shape does not change its scale.
Vec2 ScaleOf(const Transform& transform) {
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

/// The size to rasterise a font at. A label that is scaled, as by a tween, moves along a short ladder of sizes.
float RasterSize(float restingPixels, float zoom) {
    constexpr float kStepsPerDoubling = 4, kSmallestZoom = 0.25f;
    // Rounds up to a quarter of a doubling, but the 0.25 lets a zoom up to about 1.04 stay on the
    // step of 1. A zoom of 1.5 gives step 3, which is 1.68 times the resting size.
    const float step = std::ceil(std::log2(std::max(zoom, kSmallestZoom)) * kStepsPerDoubling - 0.25f);
    return restingPixels * std::exp2(step / kStepsPerDoubling);
}

/// The colour of a mark at a height above its baseline.
Color FillColor(const TextLayout& text, const TextLayout::Mark& mark, float height) {
    const TextStyle& style = text.Style();
    // A mark's own colour replaces the gradient too, and only the style's alpha still counts.
    if (mark.color) return mark.color->WithAlpha(mark.color->a * style.color.a);
    if (!style.bottomColor) return style.color;
    // Parts below the baseline keep the bottom colour, and parts above the capitals the top one.
    return Lerp(*style.bottomColor, style.color, std::clamp(height / text.CapitalHeight(), 0.f, 1.f));
}

}  // namespace

void DrawList::Begin(Vec2 screenPixels, float scale, FrameKind kind) {
    screen = clip = {{0, 0}, screenPixels};
    // Has to be set before the lines below, because AtlasResolution works from it.
    designScale = scale;
    pages = graphics.Sprites().Pages(AtlasResolution());
    graphics.Glyphs().BeginFrame(AtlasResolution(), kind == FrameKind::Live);
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::SetClip(std::optional<Rect> pixels) {
    // Replaces the last clip instead of narrowing it. No value brings back the whole screen, and
    // no clip reaches beyond it.
    clip = pixels ? pixels->Intersect(screen) : screen;
}

void DrawList::AddSprite(const Sprite& sprite, Rect local, const Paint& paint) {
    if (!Shows(local, paint)) return;
    const SpriteImage& image = ImageFor(sprite, local.Size(), paint);
    const Rect part = image.visible;
    // Only the visible part is drawn. The gradient is read at that part's own heights, so trimming
    // does not shift it.
    EmitTrimmed(Quad(paint.transform, {local.At(part.min), local.At(part.max)}, part, ColorAt(paint, part.min.y),
                     ColorAt(paint, part.max.y)),
                image, sprite.page);
}

void DrawList::AddSliced(const Sprite& sprite, Rect local, const Paint& paint, float borderScale) {
    if (sprite.border == Edges{}) return AddSprite(sprite, local, paint);
    if (!Shows(local, paint)) return;

    const Vec2 low{sprite.border.left, sprite.border.bottom}, high{sprite.border.right, sprite.border.top};
    // Both axes shrink alike, so that round corners stay round.
    float scale = borderScale;
    for (int axis : {0, 1}) {
        // Borders of 20 and 20 in a width of 30 give a scale of 0.75, so each takes 15 and the
        // middle column has no width left.
        if (const float both = low[axis] + high[axis]; both > 0) scale = std::min(scale, local.Size()[axis] / both);
    }
    const std::array<Vec2, 4> at{local.min, local.min + low * scale, local.max - high * scale, local.max};
    // Taken from the unscaled borders, because the cuts in the picture stay put however large the
    // borders are drawn.
    const std::array<Vec2, 4> uv{Vec2{0}, low / sprite.size, 1.f - high / sprite.size, Vec2{1}};
    const auto color = [&](int row) { return ColorAt(paint, (at[row].y - local.min.y) / local.Size().y); };

    // Chosen by the scale of the borders and not by the size of `local`, since the middle is
    // stretched anyway.
    const SpriteImage& image = ImageFor(sprite, sprite.size * scale, paint);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            const Rect part{{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}};
            if (!cell.Empty())
                EmitTrimmed(Quad(paint.transform, cell, part, color(y), color(y + 1)), image, sprite.page);
        }
    }
}

void DrawList::AddFilled(const Sprite& sprite, Rect local, const Paint& paint, FillMethod method, float amount) {
    if (amount >= 1) return AddSprite(sprite, local, paint);
    // Written as a negation so that a NaN amount draws nothing.
    if (!(amount > 0) || !Shows(local, paint)) return;

    const SpriteImage& image = ImageFor(sprite, local.Size(), paint);
    Polygon shape = Quad(paint, local, kWhole);
    if (method == FillMethod::Radial) return AddSector(image, sprite.page, shape, amount);
    // An amount of 0.3 keeps `uv` from 0 to 0.3. That is a share of the whole sprite, including
    // any margin that EmitTrimmed cuts off.
    shape.Cut(&Polygon::Corner::uv, Vec2{amount}, method == FillMethod::Horizontal ? Vec2{-1, 0} : Vec2{0, -1});
    EmitTrimmed(shape, image, sprite.page);
}

void DrawList::AddSector(const SpriteImage& image, int page, const Polygon& whole, float amount) {
    const Vec2 center{0.5f};
    const float angle = Radians(360 * amount);
    // The hand points to (sin, cos) of the angle; this is at right angles to it, on the side
    // already swept. An amount of 0.25 gives (0, 1), which leaves the top right quarter of the
    // right half.
    const Vec2 behindTheHand{-std::cos(angle), std::sin(angle)};

    // More than half a turn is not convex, so the two halves are drawn apart.
    Polygon right = whole, left = whole;
    right.Cut(&Polygon::Corner::uv, center, {1, 0});
    left.Cut(&Polygon::Corner::uv, center, {-1, 0});
    (amount > 0.5f ? left : right).Cut(&Polygon::Corner::uv, center, behindTheHand);
    EmitTrimmed(right, image, page);
    if (amount > 0.5f) EmitTrimmed(left, image, page);
}

void DrawList::AddRect(Rect local, const Paint& paint) {
    if (!Shows(local, paint)) return;
    // All corners share one texel, so the paint alone gives the colour. Using the current page
    // keeps the rectangle in the open batch.
    const Vec2 white = pages[CurrentPage()].white;
    Polygon shape = Quad(paint, local, {white, white});
    Emit(shape, CurrentPage());
}

void DrawList::AddQuad(const Sprite& sprite, const std::array<MeshCorner, 4>& corners, const Paint& paint) {
    const auto corner = [&](int i) -> Polygon::Corner {
        return {paint.transform * corners[i].position, corners[i].uv,
                Premultiply(corners[i].color * paint.color, paint.additive)};
    };
    // As two triangles, because cutting a quad that is not a parallelogram would bend its picture.
    const SpriteImage& image = ImageFor(sprite, sprite.size, paint);
    EmitTrimmed({corner(0), corner(1), corner(2)}, image, sprite.page);
    EmitTrimmed({corner(0), corner(2), corner(3)}, image, sprite.page);
}

void DrawList::AddText(const TextLayout& text, const Paint& paint) {
    if (!Shows(text.Bounds(), paint)) return;
    const TextStyle& style = text.Style();
    // Each layer is drawn for the whole text before the next, so no letter's outline covers its
    // neighbour's fill.
    if (style.outlineColor.a > 0 && style.shadow != 0) AddGlyphs(text, paint, TextLayer::Shadow);
    if (style.outlineColor.a > 0 && style.outline > 0) AddGlyphs(text, paint, TextLayer::Outline);
    AddGlyphs(text, paint, TextLayer::Fill);

    // Sprites in the text take the alpha of paint and style, multiplied, but not their colours.
    const Paint untinted{paint.transform, Color{}.WithAlpha(paint.color.a * style.color.a), paint.additive};
    for (const auto& mark : text.Marks()) {
        if (mark.sprite) AddSprite(*mark.sprite, text.SpriteBox(mark), untinted);
    }
}

void DrawList::AddGlyphs(const TextLayout& text, const Paint& paint, TextLayer layer) {
    const TextStyle& style = text.Style();
    // The transform already contains the design scale; dividing it out leaves 1 for a label that
    // is not zoomed.
    const Vec2 zoom = ScaleOf(paint.transform) / designScale;
    const float pixels = RasterSize(text.FontSize() * designScale, std::max(zoom.x, zoom.y));
    // The shadow reuses the outline's glyph images, moved down by `drop`.
    const float outline = layer == TextLayer::Fill ? 0 : style.outline;
    const Vec2 drop{0, layer == TextLayer::Shadow ? -style.shadow * text.FontSize() : 0};
    // A label at rest has its baselines on whole pixels, which keeps small letters sharp.
    const bool atRest = paint.transform.xAxis.y == 0 && glm::distance(zoom, Vec2{1}) < 1e-4f;

    for (const auto& mark : text.Marks()) {
        if (mark.sprite) continue;
        const GlyphImage* image = graphics.Glyphs().Find(mark.glyph, pixels, outline);
        // A glyph without an image is left out of this frame and looked up again when the text is
        // next added.
        if (!image || image->box.Empty()) continue;

        Transform pen = paint.transform;
        pen.origin = paint.transform * mark.origin;
        // Only y is rounded; x keeps its fraction, so the spacing of the letters is not disturbed.
        if (atRest) pen.origin.y = std::round(pen.origin.y);
        const Rect box{image->box.min * text.FontSize() + drop, image->box.max * text.FontSize() + drop};
        const auto color = [&](float height) {
            const Color own = layer == TextLayer::Fill ? FillColor(text, mark, height) : style.outlineColor;
            return Premultiply(own * paint.color, paint.additive);
        };
        const Rect& texels = image->texels;
        // Texels count downwards and the box upwards, hence the swapped y.
        Polygon shape = Quad(pen, box, {{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}}, color(box.min.y),
                             color(box.max.y));
        Emit(shape, CurrentPage());
    }
}

bool DrawList::Shows(Rect local, const Paint& paint) const {
    // With a gradient, one end that is not transparent is enough to draw the shape.
    if (local.Empty() || (paint.color.a <= 0 && paint.bottomColor.value_or(paint.color).a <= 0)) return false;
    const Rect bounds = paint.transform.Bounds(local);
    // Infinite or NaN bounds are refused here, before they can reach the vertices. The test uses
    // the bounding box, so a turned shape may pass and still be cut away in Emit.
    return std::isfinite(bounds.Size().x + bounds.Size().y) && !bounds.Intersect(clip).Empty();
}

const SpriteImage& DrawList::ImageFor(const Sprite& sprite, Vec2 localSize, const Paint& paint) const {
    const auto& images = sprite.images[std::size_t(AtlasResolution())];
    if (images.size() == 1) return images.front();
    const Vec2 mostTexels = localSize * ScaleOf(paint.transform) * kMostTexelsPerPixel;
    // Takes the first copy that is small enough, so the order of the images matters.
    for (const SpriteImage& image : images) {
        // Scales the trimmed texels up to the whole sprite: 100 texels for a visible half count as
        // 200. Drawn 120 pixels wide the limit is 210 and the copy is taken; at 100 pixels it is
        // 175, and the height has to fit or the search goes on.
        const Vec2 texels = image.texels.Size() / image.visible.Size();
        if (texels.x <= mostTexels.x || texels.y <= mostTexels.y) return image;
    }
    return images.back();
}

void DrawList::EmitTrimmed(Polygon polygon, const SpriteImage& image, int page) {
    // Has to come before the mapping below, or corners outside the visible part would land on
    // texels beyond the image.
    polygon.Clip(&Polygon::Corner::uv, image.visible);
    for (auto& corner : polygon.Corners()) {
        const Vec2 fraction = (corner.uv - image.visible.min) / image.visible.Size();
        corner.uv = image.texels.At({fraction.x, 1 - fraction.y});
    }
    Emit(polygon, page);
}

void DrawList::Emit(Polygon& polygon, int page) {
    polygon.Clip(&Polygon::Corner::position, clip);
    const auto corners = polygon.Corners();
    // Leaving before a batch is opened means that a shape cut away entirely costs no draw call.
    if (corners.size() < 3) return;

    if (batches.empty() || batches.back().page != page) batches.push_back({page, indices.size()});
    const int first = int(vertices.size());
    const Vec2 pageSize = pages[page].size;
    for (const auto& [position, uv, color] : corners) {
        vertices.push_back({{position.x, screen.max.y - position.y},
                            glm::clamp(uv / pageSize, 0.f, 1.f),
                            {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
    }
    // A fan from the first corner, which needs a convex polygon: five corners give (0, 1, 2), (0,
    // 2, 3) and (0, 3, 4). Indices count from the start of the shared vertex list, not of the
    // batch.
    for (int next = first + 2; next < std::ssize(vertices); ++next) {
        for (int index : {first, next - 1, next}) indices.push_back(index);
    }
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

}  // namespace quorvex::engine
