#pragma once

#include <string>
#include <string_view>

#include "core/ui/tarvel_button.h"
#include "scenes/kit/text.h"

namespace quorvex::scenes::kit {

// A button scales its face and never its own node, which is therefore free to be popped in and out. It is touched on
// at least kTouchArea, greys itself when it is not interactable, and makes no sound of its own.

using ButtonPiece = Piece<core::TarvelButton>;

inline constexpr Vec2 kButtonSize{380, 190}, kSmallButtonSize{300, 136};

/// The label's size follows from the height given here.
ButtonPiece Button(Node& parent, std::string name, const Words& words, const Family& family = Green,
                   Vec2 size = kButtonSize);
/// An icon and a label, centred together.
ButtonPiece IconButton(Node& parent, std::string name, std::string_view icon, const Words& words,
                       const Family& family = Green, Vec2 size = kButtonSize);
/// Green, with a gem before a large price, which is set through LabelOf.
ButtonPiece GemButton(Node& parent, std::string name, const Words& price = "", Vec2 size = kButtonSize);
/// Blue, with the clapperboard.
ButtonPiece AdButton(Node& parent, std::string name, const Words& words = LocalizationContents::WATCH,
                     Vec2 size = kButtonSize);
/// With nothing on its face: fill FaceOf.
ButtonPiece BlankButton(Node& parent, std::string name, const Family& family, Vec2 size = kButtonSize);

ButtonPiece SquareButton(Node& parent, std::string name, std::string_view icon, const Family& family = Violet);
/// Round and coral. A window gets its own from CloseButton.
ButtonPiece RoundCloseButton(Node& parent, std::string name = "closeButton");
/// Bare words, for the lesser choice and for links.
ButtonPiece TextButton(Node& parent, std::string name, const Words& words, const Style& style = OnCream());
/// Any sprite at its own size. It uses "<sprite>_pressed" and "<sprite>_disabled" where they exist, and tints
/// otherwise.
ButtonPiece PictureButton(Node& parent, std::string name, std::string_view sprite);
/// No look of its own: what is put on FaceOf shrinks under the finger.
ButtonPiece TouchArea(Node& parent, std::string name, Vec2 size = kTouchArea);

/// Where to add things that move with the button's face.
Node& FaceOf(const ButtonPiece& button);
/// These throw for a button that has none.
Piece<Label> LabelOf(const ButtonPiece& button);
Piece<Image> IconOf(const ButtonPiece& button);

}  // namespace quorvex::scenes::kit
