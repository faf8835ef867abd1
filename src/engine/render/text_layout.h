#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/render/text/glyph.h"
#include "engine/render/text/rich_text.h"
#include "engine/render/text/text_style.h"

namespace quorvex::engine {

class Graphics;

/// A text broken into lines and placed in a box, in design units. It knows nothing of pixels, so it is the same on
/// every screen and with none. It may be drawn as long as the `Graphics` that it was set with lives.
class TextLayout {
public:
    /// A glyph or an inline sprite in its final place.
    struct Mark {
        Glyph glyph;
        const Sprite* sprite = nullptr;
        /// The pen's position on the baseline.
        Vec2 origin{0};
        float advance = 0;
        std::optional<Color> color;
        TextRange link;
    };

    /// Costs one comparison when nothing has changed, and reuses its buffers otherwise.
    void Set(Graphics& graphics, std::string_view utf8, const TextStyle& style, Rect box);

    /// The widest line by the height of all lines.
    Vec2 Size() const { return extent; }
    /// Whether the text leaves its box, had to be broken inside a word, or lacks a glyph. An ellipsis counts as a fit.
    bool Overflows() const { return overflows; }
    /// The whole text without its tags and sprites.
    std::string_view PlainText() const { return plain; }
    std::optional<std::string_view> LinkAt(Vec2 local) const;

    const TextStyle& Style() const { return style; }
    /// The size after shrinking to fit.
    float FontSize() const { return fontSize; }
    float CapitalHeight() const { return capitalHeight * fontSize; }
    std::span<const Mark> Marks() const { return marks; }
    Rect SpriteBox(const Mark& mark) const;
    /// A box that holds everything drawn, with room to spare.
    Rect Bounds() const { return bounds; }

private:
    /// A glyph or a sprite before it has a line, measured in fractions of the font size.
    struct Piece {
        Glyph glyph;
        const Sprite* sprite = nullptr;
        std::size_t symbol = 0;
        float advance = 0;
        Vec2 offset{0};
    };
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
        bool splitsWord = false, cut = false;
    };

    void Shape(Graphics& graphics);
    std::size_t ShapeRun(Graphics& graphics, std::size_t begin);
    void ShapeSprite(Graphics& graphics, std::size_t symbol);
    void ChooseSize();
    void BreakLines(float size);
    Line NextLine(std::size_t& position, float room) const;
    Line Measure(std::size_t begin, std::size_t end) const;
    bool Fits() const;
    bool FitsHeight(std::size_t lineCount) const;
    void CutToFit(Graphics& graphics);
    void Place();
    float FirstBaseline() const;
    void PlaceLine(const Line& line, float baseline);
    float LineHeight() const;
    char32_t CodeAt(std::size_t piece) const { return symbols[pieces[piece].symbol].code; }

    std::string source, plain;
    TextStyle style;
    Rect box;

    std::vector<TextSymbol> symbols;
    std::vector<Piece> pieces;
    std::vector<Line> lines;
    std::vector<Mark> marks;
    Piece ellipsis;
    float fontSize = 0, capitalHeight = 0;
    Vec2 extent{0};
    Rect bounds;
    bool overflows = false;
};

}  // namespace quorvex::engine
