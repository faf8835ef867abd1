#include "scenes/level/level_scene.h"

#include "gameplay/level/main_level_controller.h"
#include "scenes/kit/layers.h"
#include "scenes/level/controls/level_controls.h"
#include "scenes/level/level_board.h"
#include "scenes/level/level_streak_bar.h"
#include "scenes/level/theatre.h"
#include "scenes/level/wheel/level_wheel.h"
#include "scenes/tutorial/level_tutorials.h"

namespace quorvex::scenes {
namespace {

LevelScene AddLayers(Node& root) {
    Node& world = kit::Layer(root, "", kit::order::kLevelWorld);
    Node& backdrop = world.AddChild().Stretch();
    Node& set = world.AddChild();
    Node& wheel = world.AddChild().Stretch();
    Node& ui = kit::Layer(root, "", kit::order::kLevelInterface);
    return {
        .backdrop = backdrop,
        .set = set,
        .wheel = wheel,
        .ui = ui,
        .bottom = ui.AddChild("BottomLevelUI")
                      .At(anchor::kBottom)
                      .Pivoted(anchor::kBottom)
                      .Sized({0, level_layout::kBottomHeight})
                      .StretchAcross(),
        .middle = ui.AddChild("MiddleLevelUI").Stretch(),
        .top = ui.AddChild("TopLevelUI").Stretch(),
        .overlay = ui.AddChild().Stretch(),
    };
}

}  // namespace

void BuildMainLevel(Node& root) {
    LevelScene scene = AddLayers(root);

    BuildTheatre(scene);

    // The board and the score.
    BuildBoardAndScore(scene);

    // The wheel and the cards that show a move.
    BuildWheelAndCards(scene);

    // The player's controls and the titles, whose picture of the outcome stays over the streak bar.
    BuildLevelStreakBar(scene);
    BuildLevelControls(scene);

    BuildLevelTutorials(scene);

    root.AddChild("MainLevelController").Add<gameplay::MainLevelController>(std::move(scene.parts));
}

}  // namespace quorvex::scenes
