#pragma once

#include <string>
#include <variant>

#include "core/localization/localization_contents.h"
#include "scenes/kit/piece.h"
#include "scenes/kit/theme.h"

namespace quorvex::scenes {
using core::LocalizationContents;
}  // namespace quorvex::scenes

namespace quorvex::scenes::kit {

/// What a label says: a key, which follows the language, or a plain text. A label that a component fills gets "".
using Words = std::variant<std::string, LocalizationContents>;

/// A text style of the theme. It shrinks to fit its box, but never below kSmallestText.
struct Style : TextStyle {
    [[nodiscard]] Style Left() const;
    [[nodiscard]] Style Right() const;
    [[nodiscard]] Style Top() const;
    [[nodiscard]] Style Wrapped() const;
    [[nodiscard]] Style Colored(Color fill) const;
    /// In the heavier of the two weights.
    [[nodiscard]] Style Heavy() const;
    /// For what another player wrote: tags are not obeyed, and what does not fit is cut.
    [[nodiscard]] Style Untrusted() const;
};

/// White with an outline and a drop, for titles and anything over a picture.
Style Outlined(float size, Color outline = kInk);
/// The same, for a label that lies on a family's colour.
Style Outlined(float size, const Family& family);
/// A gold gradient with an outline, for headings and money.
Style Gilded(float size);
/// Heavy and white with no outline, for counters in dark pills.
Style Plain(float size = kCounter);
/// White running text on a dark ground.
Style Body(float size = kBody);
/// Dark running text on a cream card.
Style OnCream(float size = kBody);
/// Lilac, for captions on a dark ground.
Style Quiet(float size = kCaption);

/// One line in a box as wide as a window's content; size the box to the room that it really has.
Piece<Label> Text(Node& parent, std::string name, const Words& words, const Style& style);
/// Wrapped text that keeps its size and makes its box as tall as it needs, for columns and windows.
Piece<Label> TextBlock(Node& parent, std::string name, const Words& words, const Style& style, float width);

}  // namespace quorvex::scenes::kit
