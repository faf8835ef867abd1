/*
 * Splits UTF-8 text into symbols, each carrying the colour and link in force where it was read.
 * The parser walks forward once: at each position it tries a tag, then a written-out line break,
 * and otherwise takes a character, so a tag that is not understood comes out as plain text. Link
 * and sprite names are stored as ranges of the input, so reading them later needs that same text.
 */
#include "engine/render/text/rich_text.h"

#include <array>
#include <charconv>
#include <cstdint>

#include <utf8cpp/utf8.h>

namespace quorvex::engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD, kInlineObject = 0xFFFC;
constexpr std::size_t kLongestTag = 96, kDeepestColor = 8;

/// Walks a text once, keeping track of the tags that are open.
class Parser {
public:
    Parser(std::string_view text, std::vector<TextSymbol>& symbols) : text(text), symbols(symbols) {}

    void Run(bool tags) {
        while (position < text.size()) {
            if (!tags || !(ReadTag() || ReadLineBreak())) ReadCharacter();
        }
    }

private:
    void Add(char32_t code, TextRange sprite = {}) {
        symbols.push_back({code, depth > 0 ? std::optional(colors[depth - 1]) : std::nullopt, sprite, link});
    }

    void ReadCharacter() {
        const std::string_view ahead = text.substr(position, 4);
        // The window of four bytes may cut a later character in half, which is no error: only an
        // invalid sequence at its very start condemns the byte.
        if (utf8::find_invalid(ahead.begin(), ahead.end()) == ahead.begin()) {
            ++position;
            return Add(kReplacement);
        }
        auto next = ahead.begin();
        Add(utf8::unchecked::next(next));
        position += next - ahead.begin();
    }

    bool ReadLineBreak() {
        if (!text.substr(position).starts_with("\\n")) return false;
        position += 2;
        Add('\n');
        return true;
    }

    bool ReadTag() {
        if (text[position] != '<') return false;
        const std::string_view ahead = text.substr(position + 1, kLongestTag);
        const std::size_t length = ahead.find('>');
        if (length == std::string_view::npos || !Obey(ahead.substr(0, length))) return false;
        // The two are the angle brackets: color=#FF0000 is 13 long and moves on by 15.
        position += length + 2;
        return true;
    }

    // False leaves the tag to be read as text: an unknown name, a bad colour, a ninth nested
    // colour, or a closing tag with nothing open. Colours nest, but a new link simply replaces the
    // current one.
    bool Obey(std::string_view tag) {
        if (const auto color = ParseColor(ValueOf(tag, "color=").In(text)); color && depth < kDeepestColor) {
            colors[depth++] = *color;
        } else if (tag == "/color" && depth > 0) {
            --depth;
        } else if (const TextRange id = ValueOf(tag, "link="); !id.Empty()) {
            link = id;
        } else if (tag == "/link" && !link.Empty()) {
            link = {};
        } else if (const TextRange name = ValueOf(tag, "sprite="); !name.Empty()) {
            Add(kInlineObject, name);
        } else {
            return false;
        }
        return true;
    }

    /// What follows `key` in the tag, without any quotes. Empty for another tag.
    TextRange ValueOf(std::string_view tag, std::string_view key) const {
        if (!tag.starts_with(key)) return {};
        std::string_view value = tag.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // Works only because the tag is a view into the text, not a copy.
        return {std::size_t(value.data() - text.data()), value.size()};
    }

    std::string_view text;
    std::vector<TextSymbol>& symbols;
    std::size_t position = 0;
    std::array<Color, kDeepestColor> colors;
    std::size_t depth = 0;
    TextRange link;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is not a hex digit.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // For #11223380 the colour is 0x112233 and the alpha 0x80 / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 0xFF) / 255);
}

void ParseRichText(std::string_view text, bool tags, std::vector<TextSymbol>& symbols) {
    symbols.clear();
    Parser(text, symbols).Run(tags);
}

}  // namespace quorvex::engine
