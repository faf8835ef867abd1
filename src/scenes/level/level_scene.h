#pragma once

#include "gameplay/level/main_level_parts.h"
#include "scenes/level/level_layout.h"

namespace quorvex::scenes {

/// The main level while it is being built: its layers from back to front, and the parts for its controller.
/// All layers but the set and the bottom cover the stage.
struct LevelScene {
    Node& backdrop;
    /// The seats, the score and the board, laid out around its centre in design units. The camera stands it on the
    /// bottom strip, and shrinks it where it would not fit.
    Node& set;
    Node& wheel;
    /// The parent of the three areas below, which is shown only in the main level's game state.
    Node& ui;
    /// As wide as the stage and kBottomHeight high, with its pivot on the middle of the stage's bottom edge.
    Node& bottom;
    Node& middle;
    Node& top;
    /// What covers all controls.
    Node& overlay;

    gameplay::MainLevelParts parts;
};

void BuildMainLevel(Node& root);

}  // namespace quorvex::scenes
