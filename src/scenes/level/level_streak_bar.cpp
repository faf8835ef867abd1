/*
 * Builds the streak panel of the level's end, with a title and a line of three cells, and stores
 * its controller in the scene's parts.
 */
#include "scenes/level/level_streak_bar.h"

#include "menus/streak/in_game_streak_bar_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/streak_pieces.h"

namespace quorvex::scenes {
namespace {

constexpr Vec2 kPanelSize{900, 254};
constexpr float kLineLength = 640;

menus::StreakPointContainer& BuildCell(Node& row, Vec2 point) {
    auto& cell = BuildStreakCell(row);
    cell.GetNode().At(point);
    return cell;
}

}  // namespace

void BuildLevelStreakBar(LevelScene& scene) {
    // The panel's middle starts one full height, 254, above the top edge, so its lower edge is 127
    // clear of the screen.
    Node& bar = kit::Panel(scene.top, "InGameStreakBar", kPanelSize).At(anchor::kTop, {0, kPanelSize.y});
    kit::Text(bar, "title", LocalizationContents::STREAK_BAR_TITLE, kit::Gilded(34).Left().Wrapped())
        .Pivoted(anchor::kLeft)
        .At(anchor::kTopLeft, {40, -66})
        .Sized({340, 92});
    // Without height, the row puts its left, centre and right anchors on the line itself: the
    // cells stand at -320, 0 and 320.
    Node& row = bar.AddChild().At(anchor::kCenter, {0, -29}).Sized({kLineLength, 0});
    scene.parts.inGameStreakBarController = bar.Add<menus::InGameStreakBarController>({
        .filler = BuildStreakLine(row, 0),
        .streakBarContainerLeft = BuildCell(row, anchor::kLeft),
        .streakBarContainerMid = BuildCell(row, anchor::kCenter),
        .streakBarContainerRight = BuildCell(row, anchor::kRight),
    });
}

}  // namespace quorvex::scenes
