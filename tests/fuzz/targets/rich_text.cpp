// The input is a label's text. Its first byte also chooses the style and the box.

#include "engine/render/text/rich_text.h"

#include <bitset>

#include <utf8cpp/utf8.h>

#include "engine/base/assets.h"
#include "engine/render/graphics.h"
#include "engine/render/text_layout.h"
#include "fuzz/fuzz.h"

namespace quorvex::fuzz {
namespace {

using namespace engine;

// A tag's value is kept as a begin and a length into the text, so both ranges of a symbol are
// checked against the text that was parsed.
void CheckSymbols(std::string_view text) {
    std::vector<TextSymbol> symbols;
    ParseRichText(text, /*tags=*/true, symbols);
    for (const TextSymbol& symbol : symbols) {
        for (const TextRange range : {symbol.sprite, symbol.link}) {
            Require(range.begin + range.length <= text.size(), "a tag's value lies within the text");
        }
    }
}

void CheckLayout(std::string_view text, std::bitset<8> choice) {
    // Each low bit of the first byte turns one option on. For 'a', 0x61, bits 0, 5 and 6 are set:
    // the size may shrink to 20 and the box is 600 by 400. For '<', 0x3C, bits 2 to 5 are set:
    // wrapping, tags and ellipsis are on, in a box 600 wide and 0 high.
    const TextStyle style{.size = 44,
                          .minSize = choice[0] ? 20.f : 0,
                          .letterSpacing = choice[1] ? 0.1f : 0,
                          .wrap = choice[2],
                          .rich = choice[3],
                          .ellipsis = choice[4]};
    const Rect box = Rect::Around({0, 0}, {choice[5] ? 600 : 30, choice[6] ? 400 : 0});
    Graphics graphics(AssetPath("../tests/art"));
    TextLayout layout;
    layout.Set(graphics, text, style, box);

    Require(utf8::is_valid(layout.PlainText()), "what is shown is UTF-8");
    // Equality is asked for only when the input is valid UTF-8, because the check above demands
    // valid output even for broken input, which then cannot come back unchanged.
    if (!style.rich && utf8::is_valid(text)) Require(layout.PlainText() == text, "a player's text obeys no tag");
    Require(layout.FontSize() >= style.minSize && layout.FontSize() <= style.size, "the size stays within its limits");
    if (!layout.Overflows() && choice[5])
        Require(layout.Size().x <= box.Size().x + 1, "a text that fits is in its box");
    for (const TextLayout::Mark& mark : layout.Marks()) {
        Require(layout.Bounds().Contains(mark.origin), "the bounds hold every mark");
    }
}

}  // namespace

void Check(std::string_view input) {
    CheckSymbols(input);
    // The first byte stays in the text as well. An empty input has no front(), so it stops after
    // the symbol check.
    if (!input.empty()) CheckLayout(input, static_cast<unsigned char>(input.front()));
}

}  // namespace quorvex::fuzz
