#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/buttons.h"

namespace quorvex::scenes::kit {

/// A cream card in a violet frame under a marquee, Coral or Violet. It is a column: whatever is added to it, by the
/// functions here or any other, comes below what is there, and the frame grows to hold what is active.
/// It starts inactive, as a popup does, and keeps touches from the veil behind it.
Node& Window(Node& layer, std::string name, const Words& title, const Family& marquee = Coral);

Piece<Label> TitleOf(Node& window);
/// On the frame's top right corner.
ButtonPiece CloseButton(Node& window, std::string name = "closeButton");

// These suit any column of kContentWidth, such as one page of a window.

/// A picture on the sunburst card. The card is the parent of the image that is returned.
Piece<Image> Illustration(Node& window, std::string_view sprite, std::string name = "picture");
Piece<Label> Paragraph(Node& window, const Words& words, std::string name = "description");
/// Its active buttons share its width. An ad goes on the left, a price on the right.
Node& ButtonRow(Node& window, float height = kButtonSize.y);
/// An icon and a caption on an inset strip, with room at the right for a switch or a value.
Node& SettingRow(Node& window, std::string name, std::string_view icon, const Words& caption, float controlWidth = 172);

}  // namespace quorvex::scenes::kit
