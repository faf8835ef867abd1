#pragma once

#include <string>

#include "scenes/kit/kit.h"

// What the small developer scenes add to the kit. Their words are English only.
namespace quorvex::devtools {

namespace kit = scenes::kit;

inline constexpr float kSlimButtonHeight = 132;

/// An open window on an empty stage.
Node& StageWindow(Node& root, std::string name, const std::string& title);
/// One choice of a ToggleGroup: cream, and gold while it is on.
kit::Piece<Toggle> Chip(Node& parent, std::string name, const std::string& caption, float width);
/// For a ButtonRow of kSlimButtonHeight.
kit::ButtonPiece SlimButton(Node& row, std::string name, const std::string& caption, const kit::Family& family);

}  // namespace quorvex::devtools
