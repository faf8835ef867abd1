#pragma once

#include <string>
#include <string_view>

#include "scenes/kit/piece.h"
#include "scenes/kit/theme.h"

namespace quorvex::scenes::kit {

/// A sprite at the size at which it was drawn. Sized otherwise it stretches, by its slices if it has any.
Piece<Image> Picture(Node& parent, std::string name, std::string_view sprite);
/// A sprite in a square box. It keeps its proportions, whatever size or sprite it is given later.
Piece<Image> Icon(Node& parent, std::string name, std::string_view sprite, float size = 96);
/// A plain colour that fills its parent.
Piece<Image> Fill(Node& parent, std::string name, Color color);
/// A picture that covers its parent, cut off where the proportions differ.
Piece<Image> Backdrop(Node& parent, std::string_view sprite);

/// Grounds to put things on: a raised violet panel, a cream card, a darker group on cream, and a dark hollow.
Piece<Image> Panel(Node& parent, std::string name, Vec2 size);
Piece<Image> Card(Node& parent, std::string name, Vec2 size);
Piece<Image> CardInset(Node& parent, std::string name, Vec2 size);
Piece<Image> Well(Node& parent, std::string name, Vec2 size);

struct AvatarParts {
    Node& node;
    Piece<Image> portrait, frame;
};

/// A portrait in a frame. The ring is about four fifths of `size`; crowns and wings use the rest.
AvatarParts Avatar(Node& parent, std::string name, float size = 288, std::string_view portrait = "avatar/avatar_0",
                   std::string_view frame = "avatar/frame_gold");

}  // namespace quorvex::scenes::kit
