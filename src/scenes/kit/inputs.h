#pragma once

#include <string>

#include "scenes/kit/buttons.h"

namespace quorvex::scenes::kit {

/// A sliding switch, built in its off state. Its component moves the knob and fades the two tracks.
struct SwitchParts {
    ButtonPiece button;
    Piece<Image> offImage, onImage, knob;
    /// Where the knob rests; siblings of it.
    Node& leftPosition;
    Node& rightPosition;
};

SwitchParts Switch(Node& parent, std::string name);
/// Its rows are named "Option_0", "Option_1" and so on.
Piece<Dropdown> DropdownField(Node& parent, std::string name, float width = 400);
Piece<TextInput> TextField(Node& parent, std::string name, const Words& placeholder, int characterLimit,
                           float width = kContentWidth);

}  // namespace quorvex::scenes::kit
