#include "scenes/level/level_board.h"

#include "gameplay/board/level_score.h"
#include "gameplay/board/my_board_controller_main.h"
#include "scenes/kit/kit.h"
#include "scenes/level/board_view.h"

namespace quorvex::scenes {
namespace {

/// The score bounces by little, and is slim, so that even then it keeps its gap to the seats' name plates beside it,
/// to the category below and to the streak bar that comes down over the seats at the level's end.
constexpr float kScoreBounce = 1.1f;

void BuildScore(Node& set) {
    const auto plate = kit::Picture(set, "LevelScore", "level/money_plate")
                           .At(anchor::kCenter, level_layout::kScoreCenter)
                           .Sized({348, 92});
    kit::Icon(plate, "coin", "icon/coin", 72).At(anchor::kCenter, {-114, 0});
    const auto text = kit::Text(plate, "scoreText", "", kit::Gilded(62)).At(anchor::kCenter, {34, 2}).Sized({216, 80});
    plate.GetNode().Add<gameplay::LevelScore>({.scoreText = text, .bounceScale = kScoreBounce});
}

}  // namespace

void BuildBoardAndScore(LevelScene& scene) {
    const auto board = BuildBoardView(scene.set).At(anchor::kCenter, level_layout::kBoardCenter);
    scene.parts.boardController =
        scene.set.AddChild("MyBoardController_Main").Add<gameplay::MyBoardController_Main>({.boardContainer = board});
    BuildScore(scene.set);
}

}  // namespace quorvex::scenes
