#pragma once

#include "gameplay/board/board_container3.h"
#include "scenes/kit/piece.h"

namespace quorvex::scenes {

/// The empty board in its marquee, centred on the parent, with the category's plate standing on top.
kit::Piece<gameplay::BoardContainer3> BuildBoardView(Node& parent);

}  // namespace quorvex::scenes
