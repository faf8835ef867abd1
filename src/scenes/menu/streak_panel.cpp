/*
 * Builds the streak ladder and its toggle under a node at the page's top that is adjusted for the
 * notch. BuildLadder puts a horizontal scroll view into the panel and gives StreakBar a function
 * to make cells with, and BuildStreakPanel returns the outer parts as a Setup for the streak's
 * controller.
 */
#include "scenes/menu/streak_panel.h"

#include "core/ui/top_layer_notch_adjust.h"
#include "menus/streak/streak_bar.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/streak_pieces.h"

namespace quorvex::scenes {
namespace {

constexpr Vec2 kPanelSize{1020, 254};
/// The view reaches above the panel, as the badges do. The line runs through its middle.
constexpr Vec2 kViewSize{984, 380};
constexpr float kLineY = -29;
/// A cell is on screen until none of it can be seen.
constexpr float kCellReach = 90;

// The bar makes its own cells through the callback. Each is anchored to the strip's left end, so
// its position counts from there. The edge markers stand 90 outside the view, so a cell's middle
// must pass that far beyond an edge before it counts as gone.
void BuildLadder(Node& panel) {
    Node& viewport = panel.AddChild().At(anchor::kCenter, {0, kLineY}).Sized(kViewSize);
    Node& strip = viewport.AddChild();
    auto& view = viewport.Add<ScrollView>({.content = strip, .axis = Axis::Horizontal});
    const auto back = kit::SquareButton(panel, "backButton", "icon/back").At(anchor::kLeft, {84, kLineY}).Hidden();
    back.GetNode().scale = Vec2{0.8f};
    panel.Add<menus::StreakBar>({
        .filler = BuildStreakLine(strip, 28),
        .scrollRect = view,
        .cell = [](Node& parent) -> menus::StreakPointContainer& {
            auto& cell = BuildStreakCell(parent);
            cell.GetNode().At(anchor::kLeft);
            return cell;
        },
        .cellSpacing = 138,
        .leftViewportEdge = viewport.AddChild().At(anchor::kLeft, {-kCellReach, 0}),
        .rightViewportEdge = viewport.AddChild().At(anchor::kRight, {kCellReach, 0}),
        .backButton = back,
    });
}

}  // namespace

menus::StreakSystemController::Setup BuildStreakPanel(Node& page) {
    Node& top = page.AddChild().At(anchor::kTop);
    top.Add<core::TopLayerNotchAdjust>({});

    const auto panel = kit::Panel(top, "StreakBar", kPanelSize).At(anchor::kCenter, {0, -333});
    kit::Text(panel, "title", LocalizationContents::STREAK_BAR_TITLE, kit::Gilded(38).Left())
        .Pivoted(anchor::kLeft)
        .At(anchor::kTopLeft, {46, -62})
        .Sized({380, 56});
    BuildLadder(panel);

    // A child of `top` and not of the panel, so it stays when the panel is hidden. Its middle is
    // 50 below the panel's lower edge: 510 against 333 + 254 / 2 = 460.
    const auto toggle = kit::TouchArea(top, "onOffButton").At(anchor::kCenter, {450, -510});
    kit::Icon(kit::Picture(kit::FaceOf(toggle), "", "ui/step"), "icon", "icon/flame", 56);
    // The reference point stands one panel height, 254, above the page's top edge.
    return {.onOffButton = toggle,
            .streakMainPanel = panel,
            .distanceReferenceTransform = page.AddChild().At(anchor::kTop, {0, kPanelSize.y})};
}

}  // namespace quorvex::scenes
