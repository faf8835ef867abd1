/*
 * Checks how text is parsed, measured, fitted to a box and searched for links. Lay sets the
 * fixture's one layout in a box centred on the origin and returns a reference to it, so each call
 * replaces the result of the last. Checks that read the layout directly therefore mean the latest
 * text.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include "engine/render/graphics.h"

namespace quorvex::engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    const TextLayout& Lay(std::string_view text, TextStyle style = {}, Vec2 box = {2000, 500}) {
        layout.Set(graphics, text, style, Rect::Around({0, 0}, box));
        return layout;
    }

    Graphics graphics{QUORVEX_BINARY_DIR "/tests/art"};
    TextLayout layout;
};

TEST_F(TextLayoutTest, ObeysKnownTagsAndShowsEverythingElse) {
    // Malformed and unknown tags stay as typed. Bad UTF-8 gives one U+FFFD per byte: after the z,
    // three for the encoded surrogate and two for the cut-off sequence make five.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a<color=#FF0000>b<color=#00ff0080>c</color></color>", "abc"},
        {"<link=\"terms\">a</link><sprite=test/frame>\\nb", "a\nb"},
        {"1 < 2 > <b>0</b> <color=red> <color=#12345G> </link> <sprite=> <link=a",
         "1 < 2 > <b>0</b> <color=red> <color=#12345G> </link> <sprite=> <link=a"},
        {"a\xFF\xC3z\xED\xA0\x80\xE2\x82", "a\uFFFD\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"", ""},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Lay(text).PlainText(), plain);
    EXPECT_EQ(Lay("<link=a>\\n", {.rich = false}).PlainText(), "<link=a>\\n");

    // A closing tag returns to the enclosing colour: b is green with zero alpha, c is red again
    // and d has none.
    const auto marks = Lay("<color=#FF0000>a<color=#00FF0000>b</color>c</color>d").Marks();
    EXPECT_EQ(marks[1].color, Color::Hex(0x00FF00, 0));
    EXPECT_EQ(marks[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(marks[3].color, std::nullopt);
}

TEST_F(TextLayoutTest, KernsAndReportsOnlyCharactersThatNoFontHas) {
    const float apart = Lay("A").Size().x + Lay("V").Size().x;
    EXPECT_LT(Lay("AV").Size().x, apart - 1);
    EXPECT_FALSE(Lay("ÇĞİÖŞÜ çğıöşü ₺ Привет\n…", {.weight = FontWeight::ExtraBold}).Overflows());
    // Overflows also answers true for a character without a glyph or a missing sprite, however
    // large the box.
    EXPECT_TRUE(Lay("\u0E01").Overflows());
    EXPECT_TRUE(Lay("<sprite=test/absent>").Overflows());
}

TEST_F(TextLayoutTest, CentresCapitalsAndNeedsRoomOnlyForThem) {
    const float capitals = Lay("H", {.size = 100}).CapitalHeight();
    EXPECT_NEAR(capitals, 73, 3);
    // The capital is centred on y = 0, so its baseline lies half its height below: about -36.5 for
    // a height of 73.
    EXPECT_FLOAT_EQ(layout.Marks()[0].origin.y, -capitals / 2);
    EXPECT_FALSE(Lay("H", {.size = 100}, {100, capitals}).Overflows());
    EXPECT_TRUE(Lay("H", {.size = 100}, {100, capitals - 1}).Overflows());
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenCuts) {
    const Vec2 word = Lay("money").Size();
    // One and a half words of width hold one word, hence three lines.
    EXPECT_EQ(Lay("money money money", {.wrap = true}, {word.x * 1.5f, 500}).Size(), word * Vec2(1, 3));
    EXPECT_FALSE(layout.Overflows());

    // Four words must break as two and two, not three and one.
    EXPECT_EQ(Lay("money money money money", {.wrap = true}, {word.x * 3.8f, 500}).Size().x,
              Lay("money money").Size().x)
        << "centred lines are evened out";

    const Vec2 narrow{word.x * 0.6f, 500};
    EXPECT_EQ(Lay("money", {.minSize = 20, .wrap = true}, narrow).FontSize(), 26) << "a word shrinks before it splits";
    EXPECT_FALSE(layout.Overflows());
    EXPECT_EQ(Lay("money", {.minSize = 40}, narrow).FontSize(), 40);
    EXPECT_TRUE(layout.Overflows());

    EXPECT_LE(Lay("money", {.ellipsis = true}, narrow).Size().x, narrow.x);
    EXPECT_FALSE(layout.Overflows());
    EXPECT_EQ(Lay("money money money", {.wrap = true, .ellipsis = true}, {word.x * 1.5f, 60}).Size().y, word.y);
    EXPECT_TRUE(Lay("money money", {.minSize = 1, .wrap = true}, {0, 0}).Overflows());
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    Lay("plain words\n<link=terms>Terms</link> and <link=privacy>Privacy</link>");
    // Ten units inside either end of the wider second line, which lies below y = 0.
    const float edge = layout.Size().x / 2 - 10;
    EXPECT_EQ(layout.LinkAt({-edge, -25}), "terms");
    EXPECT_EQ(layout.LinkAt({edge, -25}), "privacy");
    EXPECT_EQ(layout.LinkAt({-10, -25}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({-edge, 25}), std::nullopt);
}

}  // namespace
}  // namespace quorvex::engine
