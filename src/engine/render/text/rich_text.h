#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace quorvex::engine {

/// A stretch of the text that was parsed.
struct TextRange {
    std::size_t begin = 0, length = 0;

    bool Empty() const { return length == 0; }
    std::string_view In(std::string_view text) const { return text.substr(begin, length); }
};

/// One character or inline sprite, with the tags that are in force for it.
struct TextSymbol {
    char32_t code = 0;
    std::optional<Color> color;
    TextRange sprite, link;
};

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

/// Replaces `symbols` with those of `text`. With `tags` it obeys <color=#RRGGBB[AA]>, <link=id>, their closing tags,
/// <sprite=group/name> and a written-out \n; anything else is text. Bytes that are not UTF-8 become U+FFFD.
void ParseRichText(std::string_view text, bool tags, std::vector<TextSymbol>& symbols);

}  // namespace quorvex::engine
