#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas/atlas.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"

namespace quorvex::engine {

class Graphics;
class TextLayout;

/// Where a shape goes and how it is tinted.
struct Paint {
    /// From local design units to pixels.
    Transform transform;
    Color color;
    bool additive = false;
    /// Makes a vertical gradient from `color` at the top. Text and free quads bring their own and ignore it.
    std::optional<Color> bottomColor;
};

/// From the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

struct MeshCorner {
    Vec2 position{0};
    /// From 0 to 1 across the sprite, with y up.
    Vec2 uv{0};
    Color color;
};

/// A live frame rasterises only a few glyphs and stretches other sizes meanwhile; a screenshot waits for them all.
enum class FrameKind { Live, Screenshot };

/// One frame as triangles, back to front, in pixels from the bottom left. Only a change of atlas page starts a new
/// draw call: clipping is done here, colours are premultiplied, and every page holds the glyphs and a white patch.
class DrawList {
public:
    /// As the graphics card wants it: both y axes point down, and `uv` is a fraction of the page.
    struct Vertex {
        Vec2 position, uv;
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        int page = 0;
        std::size_t firstIndex = 0, indexCount = 0;
    };

    explicit DrawList(Graphics& graphics) : graphics(graphics) {}

    /// What the window shows where nothing is drawn.
    Color background = Color::Hex(0);

    /// Starts a frame in the memory of the last. `designScale` is pixels per design unit.
    void Begin(Vec2 screenPixels, float designScale, FrameKind kind = FrameKind::Live);
    /// Confines what follows to a rectangle of pixels.
    void SetClip(std::optional<Rect> pixels);

    void AddSprite(const Sprite& sprite, Rect local, const Paint& paint);
    /// Keeps the sprite's borders at `borderScale` times their size, or less when `local` has no room for them.
    void AddSliced(const Sprite& sprite, Rect local, const Paint& paint, float borderScale = 1);
    void AddFilled(const Sprite& sprite, Rect local, const Paint& paint, FillMethod method, float amount);
    void AddRect(Rect local, const Paint& paint);
    /// The corners go round the quad, in either direction.
    void AddQuad(const Sprite& sprite, const std::array<MeshCorner, 4>& corners, const Paint& paint);
    void AddText(const TextLayout& text, const Paint& paint);

    int DrawCalls() const { return int(batches.size()); }
    Resolution AtlasResolution() const { return ResolutionFor(designScale); }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const int> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    enum class TextLayer { Shadow, Outline, Fill };

    bool Shows(Rect local, const Paint& paint) const;
    const SpriteImage& ImageFor(const Sprite& sprite, Vec2 localSize, const Paint& paint) const;
    int CurrentPage() const { return batches.empty() ? 0 : batches.back().page; }

    void AddSector(const SpriteImage& image, int page, const Polygon& whole, float amount);
    void AddGlyphs(const TextLayout& text, const Paint& paint, TextLayer layer);
    /// Takes a polygon whose `uv` is a fraction of the sprite.
    void EmitTrimmed(Polygon polygon, const SpriteImage& image, int page);
    /// Takes a polygon whose `uv` is in texels.
    void Emit(Polygon& polygon, int page);

    Graphics& graphics;
    std::span<const AtlasPage> pages;
    Rect screen, clip;
    float designScale = 1;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace quorvex::engine
