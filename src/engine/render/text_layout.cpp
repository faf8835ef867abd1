/*
 * Lays out a label in its box: shapes the text into pieces, picks a font size, breaks lines and
 * turns the pieces into placed marks. Set runs these steps in order, and skips shaping when only
 * the box has changed. Pieces and line widths are kept in fractions of the font size, so trying
 * another size needs only new line breaks, not new shaping. Marks are in the units of the box,
 * with y up.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

#include <utf8cpp/utf8.h>

#include "engine/render/atlas/atlas.h"
#include "engine/render/graphics.h"
#include "engine/render/text/font_set.h"

namespace quorvex::engine {
namespace {

// In fractions of the font size.
constexpr float kLineHeight = 1.25f, kDescender = 0.2f, kSpriteHeight = 1.15f, kSpriteGap = 0.04f;
constexpr float kBalanceStep = 0.25f;

/// In design units: lets text fit a box that was made from its own size, whatever the rounding.
constexpr float kSlack = 0.05f;

// In fractions of the font size, keeping the picture's proportions: 60 by 30 gives 1.15 * 2 = 2.3.
float WidthOf(const Sprite& sprite) {
    return kSpriteHeight * sprite.size.x / sprite.size.y;
}

}  // namespace

void TextLayout::Set(Graphics& graphics, std::string_view utf8, const TextStyle& newStyle, Rect newBox) {
    const bool sameText = capitalHeight > 0 && utf8 == source && newStyle == style;
    if (sameText && newBox == box) return;
    box = newBox;
    if (!sameText) {
        source = utf8;
        style = newStyle;
        Shape(graphics);
    }

    ChooseSize();
    overflows = !style.ellipsis && !Fits();
    if (style.ellipsis) CutToFit(graphics);
    Place();
}

std::optional<std::string_view> TextLayout::LinkAt(Vec2 local) const {
    for (const Mark& mark : marks) {
        // As high as a line and a little wider than the advance, so that neighbouring glyphs leave
        // no gap between them.
        const Rect area = Rect::Around(mark.origin + Vec2{mark.advance, CapitalHeight()} / 2.f,
                                       {mark.advance + kSlack, LineHeight()});
        if (!mark.link.Empty() && area.Contains(local)) return mark.link.In(source);
    }
    return std::nullopt;
}

Rect TextLayout::SpriteBox(const Mark& mark) const {
    const Vec2 size{WidthOf(*mark.sprite), kSpriteHeight};
    // The advance holds a gap on both sides, hence the step past the first one. The middle lies at
    // half the capital height.
    return Rect::Around(mark.origin + Vec2{size.x / 2 + kSpriteGap, capitalHeight / 2} * fontSize, size * fontSize);
}

void TextLayout::Shape(Graphics& graphics) {
    capitalHeight = graphics.Fonts().Get(FontSet::IdOf(style.weight)).CapitalHeight();
    ParseRichText(source, style.rich, symbols);

    plain.clear();
    for (const TextSymbol& symbol : symbols) {
        if (symbol.sprite.Empty()) utf8::unchecked::append(symbol.code, std::back_inserter(plain));
    }
    pieces.clear();
    for (std::size_t next = 0; next < symbols.size();) {
        if (symbols[next].sprite.Empty()) {
            next = ShapeRun(graphics, next);
        } else {
            ShapeSprite(graphics, next++);
        }
    }
}

/// Shapes as many symbols as one font serves, and tells where they end.
std::size_t TextLayout::ShapeRun(Graphics& graphics, std::size_t begin) {
    FontSet& fonts = graphics.Fonts();
    const FontId font = fonts.Choose(style.weight, symbols[begin].code);
    std::size_t end = begin + 1;
    while (end < symbols.size() && symbols[end].sprite.Empty() &&
           fonts.Choose(style.weight, symbols[end].code) == font) {
        ++end;
    }
    for (const auto& shaped : fonts.Get(font).Shape(std::span(symbols).subspan(begin, end - begin))) {
        // Combining marks advance by nothing and must not push the next letter away.
        const float advance = shaped.advance > 0 ? shaped.advance + style.letterSpacing : 0;
        pieces.push_back({{font, shaped.index}, nullptr, begin + shaped.symbol, advance, shaped.offset});
    }
    return end;
}

/// A sprite that does not exist shows as a missing glyph.
void TextLayout::ShapeSprite(Graphics& graphics, std::size_t symbol) {
    const Sprite* sprite = graphics.Sprites().Find(symbols[symbol].sprite.In(source));
    const float width = sprite ? WidthOf(*sprite) + 2 * kSpriteGap : 1;
    pieces.push_back({.sprite = sprite, .symbol = symbol, .advance = width + style.letterSpacing});
}

/// Finds the largest size that fits, in whole units so that similar labels share their glyphs.
void TextLayout::ChooseSize() {
    BreakLines(style.size);
    if (style.minSize <= 0 || style.minSize >= style.size || Fits()) return;

    // The lower end is not tested: if even that does not fit, it is still the answer. From 20 to
    // 44 with 35 as the largest fit, the search tries 32, 38, 35 and 36.
    int fitting = int(style.minSize), tooLarge = int(std::ceil(style.size));
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        BreakLines(float(middle));
        (Fits() ? fitting : tooLarge) = middle;
    }
    // The last try may have been too large, so the lines are broken again. The maximum keeps a
    // fractional minimum: 20.5 starts the search at 20 but must not end there.
    BreakLines(std::max(float(fitting), style.minSize));
}

void TextLayout::BreakLines(float size) {
    fontSize = size;
    // Advances are fractions of the font size, so the room is too: a box 300 wide at size 40 has
    // room for 7.5. Without wrapping, only a line break in the text ends a line.
    const float room = style.wrap ? (box.Size().x + kSlack) / size : std::numeric_limits<float>::infinity();
    const auto breakInto = [this](float width) {
        lines.clear();
        for (std::size_t position = 0; position < pieces.size();) lines.push_back(NextLine(position, width));
        return std::ranges::none_of(lines, &Line::splitsWord);
    };
    if (!breakInto(room) || !style.wrap || style.align != HAlign::Center || lines.size() < 2) return;

    // Centred lines are evened out, by finding the least room that needs no more of them.
    const std::size_t count = lines.size();
    float enough = room, tooLittle = room / 2;
    // Room for 8 is searched from 4 to 8 and settled in four tries. The upper end has always
    // passed the test, so it serves for the final break.
    while (enough - tooLittle > kBalanceStep) {
        const float middle = (enough + tooLittle) / 2;
        (breakInto(middle) && lines.size() == count ? enough : tooLittle) = middle;
    }
    breakInto(enough);
}

/// Takes what fits into `room`, and moves `position` to the start of the line after.
TextLayout::Line TextLayout::NextLine(std::size_t& position, float room) const {
    const std::size_t begin = position;
    std::size_t afterLastBreak = begin;
    // The spacing after a line's last letter does not count, so one is taken off in advance.
    float width = -style.letterSpacing;
    for (; position < pieces.size(); ++position) {
        const char32_t code = CodeAt(position);
        if (code == '\n') return Measure(begin, position++);
        width += pieces[position].advance;
        // Spaces may hang over the edge. The first piece is taken however wide it is, or the
        // caller's loop would not move on.
        if (code != ' ' && width > room && position > begin) break;
        if (code == ' ' || code == '-') afterLastBreak = position + 1;
    }
    if (position == pieces.size()) return Measure(begin, position);

    const bool splitsWord = afterLastBreak == begin;
    // Goes back to just after the last space or hyphen. In "ab cd" with room for four, d
    // overflows, the next line starts at c and this one ends after b.
    if (!splitsWord) position = afterLastBreak;
    std::size_t end = position;
    while (end > begin && CodeAt(end - 1) == ' ') --end;
    Line line = Measure(begin, end);
    line.splitsWord = splitsWord;
    return line;
}

TextLayout::Line TextLayout::Measure(std::size_t begin, std::size_t end) const {
    Line line{begin, end, begin == end ? 0 : -style.letterSpacing};
    for (std::size_t i = begin; i < end; ++i) line.width += pieces[i].advance;
    return line;
}

bool TextLayout::Fits() const {
    return FitsHeight(lines.size()) && std::ranges::all_of(lines, [&](const Line& line) {
               return !line.splitsWord && line.width * fontSize <= box.Size().x + kSlack;
           });
}

/// One line needs room for its capitals only. A paragraph also needs it for descenders, above and below alike.
bool TextLayout::FitsHeight(std::size_t lineCount) const {
    if (lineCount == 0) return true;
    const float margins = lineCount > 1 ? 2 * kDescender * fontSize : 0;
    // With capitals of 0.7 and the usual line spacing, two lines at size 40 need 28 + 50 + 16 =
    // 94.
    return CapitalHeight() + float(lineCount - 1) * LineHeight() + margins <= box.Size().y + kSlack;
}

void TextLayout::CutToFit(Graphics& graphics) {
    const FontId font = graphics.Fonts().Choose(style.weight, U'…');
    const auto dots = graphics.Fonts().Get(font).Shape(std::array{TextSymbol{U'…'}}).front();
    ellipsis = {.glyph = {font, dots.index}, .advance = dots.advance};

    // Whole lines go first, from the bottom, down to one; the last that stays gets the dots.
    while (lines.size() > 1 && !FitsHeight(lines.size())) {
        lines.pop_back();
        lines.back().cut = true;
    }
    const float room = (box.Size().x + kSlack) / fontSize;
    for (Line& line : lines) {
        line.cut = line.cut || line.width > room;
        if (!line.cut) continue;
        line.width += ellipsis.advance + style.letterSpacing;
        // Spaces go too, so that the dots follow a letter. If nothing else fits, they stand alone.
        while (line.end > line.begin && (line.width > room || CodeAt(line.end - 1) == ' ')) {
            line.width -= pieces[--line.end].advance;
        }
    }
}

void TextLayout::Place() {
    marks.clear();
    extent = {0, float(lines.size()) * LineHeight()};
    float baseline = FirstBaseline();
    for (const Line& line : lines) {
        PlaceLine(line, baseline);
        extent.x = std::max(extent.x, line.width * fontSize);
        baseline -= LineHeight();
    }

    bounds = marks.empty() ? Rect{} : Rect{marks.front().origin, marks.front().origin};
    for (const Mark& mark : marks) {
        bounds.min = glm::min(bounds.min, mark.origin - fontSize);
        bounds.max = glm::max(bounds.max, mark.origin + Vec2{mark.advance, CapitalHeight()} + fontSize);
        // A missing character counts as overflow even if the text fits.
        if (!mark.sprite && mark.glyph.index == 0) overflows = true;
    }
}

/// Text is aligned by the block from the top of its first capitals to its last baseline.
float TextLayout::FirstBaseline() const {
    const float belowFirst = (float(lines.size()) - 1) * LineHeight();
    const float spare = box.Size().y - CapitalHeight() - belowFirst;
    // Half of what a line is higher than its capitals, or less in a tight box. For a height of
    // 100, capitals of 28 and a line of 50 it is 22 / 2 = 11, so a single line at the top has its
    // baseline 39 below the edge.
    const float margin = std::max(0.f, std::min(spare, LineHeight() - CapitalHeight()) / 2);
    if (style.verticalAlign == VAlign::Top) return box.max.y - margin - CapitalHeight();
    return box.min.y + belowFirst + (style.verticalAlign == VAlign::Middle ? spare / 2 : margin);
}

void TextLayout::PlaceLine(const Line& line, float baseline) {
    const float spare = box.Size().x - line.width * fontSize;
    // The spare is negative for a line that is too wide, which then spills over both sides when
    // centred and over the left when aligned right.
    const float indent = style.align == HAlign::Left ? 0 : style.align == HAlign::Center ? spare / 2 : spare;
    Vec2 pen{box.min.x + indent, baseline};
    const auto place = [&](const Piece& piece, const TextSymbol& symbol) {
        const float advance = piece.advance * fontSize;
        marks.push_back({piece.glyph, piece.sprite, pen + piece.offset * fontSize, advance, symbol.color, symbol.link});
        pen.x += advance;
    };
    for (std::size_t i = line.begin; i < line.end; ++i) place(pieces[i], symbols[pieces[i].symbol]);
    // With an empty symbol the dots take no colour or link from a tag.
    if (line.cut) place(ellipsis, {});
}

float TextLayout::LineHeight() const {
    return kLineHeight * style.lineSpacing * fontSize;
}

}  // namespace quorvex::engine
