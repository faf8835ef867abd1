/*
 * Builds the window that presents a streak prize, with a badge and three prize cells on one stage
 * and two ways to claim below. The parts go to StreakSystemPrizeWindowPopup, which gets positions
 * and a radius as numbers because the cells are all created at the same point.
 */
#include "scenes/menu/streak_prize_window.h"

#include "menus/streak/streak_system_prize_window_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/streak_pieces.h"

namespace quorvex::scenes {
namespace {

using menus::StreakSystemPrizeWindowPopup;

// Glow and socket share a middle, 24 above the cell's own, and the twinkles are attached to the
// socket so that they go where it goes.
StreakSystemPrizeWindowPopup::PrizeCell BuildPrizeCell(Node& stage, std::string name) {
    Node& cell = stage.AddChild(std::move(name));
    kit::Glow(cell, Vec2{280}, 0.7f).At(anchor::kCenter, {0, 24});
    const auto socket = kit::Icon(cell, "socket", "icon/gem", 172).At(anchor::kCenter, {0, 24});
    const auto text = kit::Text(cell, "prizeText", "", kit::Gilded(46)).At(anchor::kCenter, {0, -80}).Sized({236, 64});
    return {.node = cell, .socket = socket, .text = text, .shine = kit::Twinkles(socket)};
}

/// Keeps a button's room in the window until the button is shown.
Node& RoomFor(Node& window, float height) {
    // The button is a child of this node, so hiding the button leaves the node's height in place
    // and the window keeps its size.
    return window.AddChild().Sized({kit::kContentWidth, height});
}

}  // namespace

void BuildStreakPrizeWindow(Node& popups) {
    Node& window = kit::Window(popups, "StreakSystemPrizeWindowPopup", LocalizationContents::STREAK_BAR_TITLE);
    Node& well = kit::Picture(window, "", "ui/picture_well").Sized({kit::kContentWidth, 720});
    kit::Twinkles(well.AddChild().Stretch(Edges::All(40)));
    // Badge and cells are both children of the stage, so their positions count from one point, 30
    // above the well's middle.
    Node& stage = well.AddChild().At(anchor::kCenter, {0, 30});
    auto& badge = BuildRewardBadge(stage);
    const auto claim =
        kit::AdButton(RoomFor(window, kit::kButtonSize.y), "claimButton", LocalizationContents::CLAIM_x2, {560, 190});
    const auto claimOnce = kit::TextButton(RoomFor(window, kit::kTouchArea.y), "noThanksButton",
                                           LocalizationContents::CLAIM, kit::OnCream(52).Heavy());
    // The cells are built here, after the badge, and so lie over it. For the radius, a design 1080
    // wide would give 180.
    window.Add<StreakSystemPrizeWindowPopup>({
        .claimButton = claim,
        .noThanksButton = claimOnce,
        .closeButton = kit::CloseButton(window),
        .noThanksLabel = kit::LabelOf(claimOnce),
        .streakSystemRewardBar = badge,
        .prizeCells = {BuildPrizeCell(stage, "Prize_0"), BuildPrizeCell(stage, "Prize_1"),
                       BuildPrizeCell(stage, "Prize_2")},
        .moneySprite = &FindSprite("icon/coin"),
        .downRefPosition = {0, -260},
        // A sixth of the screen's width, of no more than the design's: the stage is never narrower than that.
        .radius = Screen::kDesignSize.x / 6,
    });
}

}  // namespace quorvex::scenes
