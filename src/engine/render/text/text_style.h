#pragma once

#include <optional>

#include "engine/base/math.h"

namespace quorvex::engine {

enum class FontWeight { Black, ExtraBold };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a label looks and how it is fitted into its box.
struct TextStyle {
    float size = 44;
    /// Text that does not fit shrinks down to this size; 0 means never.
    float minSize = 0;
    FontWeight weight = FontWeight::Black;
    Color color;
    /// Each line then fades from `color` at the top of its capitals to this on its baseline.
    std::optional<Color> bottomColor;
    Color outlineColor = Color::Clear();
    /// The width of the stroke outside the glyphs, as a fraction of the size.
    float outline = 0;
    /// How far a copy in the outline's colour drops, as a fraction of the size.
    float shadow = 0;
    /// Added between letters, as a fraction of the size.
    float letterSpacing = 0;
    /// A multiple of the usual distance between lines.
    float lineSpacing = 1;
    HAlign align = HAlign::Center;
    VAlign verticalAlign = VAlign::Middle;
    bool wrap = false;
    /// Whether tags are obeyed. Turn it off for text that comes from other players.
    bool rich = true;
    /// Cuts what does not fit even at the smallest size, and marks the cut.
    bool ellipsis = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace quorvex::engine
