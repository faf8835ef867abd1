/*
 * Builds the popup layer from back to front: a fader with coloured lights, the popups, a gem
 * counter and the message box. The fader and the popups share one group, while the counter and the
 * message box sit directly on the layer, after that group. PopUpGroup is added last and is given
 * the pieces it controls, and it starts with the background and the counter hidden.
 */
#include "scenes/popups/popup_layer.h"

#include "core/back_press/back_press_manipulator.h"
#include "menus/popups/common_warning_popup.h"
#include "menus/popups/in_game_shop_popup.h"
#include "menus/popups/pop_up_group.h"
#include "scenes/hud/hud_layer.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/shop.h"
#include "scenes/menu/streak_prize_window.h"
#include "scenes/popups/daily_gift.h"
#include "scenes/popups/league_tutorial.h"
#include "scenes/popups/offer_popups.h"
#include "scenes/popups/quit_dialogs.h"
#include "scenes/popups/rate_us.h"

namespace quorvex::scenes {
namespace {

void BuildInGameShop(Node& popups) {
    Node& popup = kit::Group(popups, "InGameShopPopup");
    // The shop is not made by kit::Window here, so its group has to be switched off by hand to
    // start closed.
    popup.SetActive(false);
    popup.Add<menus::InGameShopPopup>({.shopUIController = BuildShop(popup, ShopHost::Popup).controller});
}

/// One call for each; the group finds them by itself.
void BuildEveryPopup(Node& popups) {
    BuildOfferPopups(popups);
    BuildInGameShop(popups);
    BuildQuitDialogs(popups);
    BuildLeagueTutorialPopup(popups);
    BuildStreakPrizeWindow(popups);
    BuildDailyGiftPopup(popups);
    BuildRateUsPopup(popups);
}

// The component has two ways to speak: a window with a message over a veil, and a small coral
// panel with one line and no veil of its own.
menus::CommonWarningPopup& BuildMessageBox(Node& layer) {
    Node& box = kit::Group(layer, "CommonWarningPopup");
    const auto veil = kit::Veil(box).Hidden().Faded(0);
    // It sits on the veil and not on the box, so it is inactive for as long as the veil is hidden.
    veil.GetNode().Add<core::BackPressManipulator>();

    Node& window = kit::Window(box, "messagePanel", LocalizationContents::GAME_NAME, kit::Violet);
    kit::Illustration(window, "picture/message");
    const auto message = kit::Paragraph(window, "", "message");

    const auto panel = kit::Picture(box, "panel", "ui/button_coral").Sized({860, 160}).Hidden();
    const auto line = kit::Text(panel, "description", "", kit::Outlined(kit::kButtonText, kit::Coral));
    return box.Add<menus::CommonWarningPopup>({
        .description = line.Stretch({.left = 48, .bottom = 40, .right = 48, .top = 14}),
        .panel = panel,
        .message = message,
        .messagePanel = window,
        .veil = veil,
    });
}

}  // namespace

void BuildPopups(Node& root) {
    Node& layer = kit::Layer(root, "PopUpGroup", kit::order::kPopups);
    Node& popups = kit::Group(layer, "");

    // It must be created before the popups, which share its parent, or it would cover them.
    const auto fader = kit::Veil(popups, "bgButtonSprite").Hidden().Faded(0);
    Node& lights = kit::Group(fader, "");
    // The lights are children of the fader and vanish with it, but their own group lets them fade
    // separately from its colour.
    auto& bgGraphics = lights.Add<CanvasGroup>();
    bgGraphics.alpha = 0;
    kit::Rays(lights, 1900).Colored(kit::kViolet).Faded(0.22f);
    const auto footlights = kit::Picture(lights, "bgFloorObject", "ui/glow").Colored(kit::kVelvet).Faded(0.35f);
    footlights.Sized({1600, 700}).At(anchor::kBottom);

    // A popup has to be a child of `popups` to be found by the group. The message box is not one,
    // which is why it is passed by itself below.
    BuildEveryPopup(popups);

    const auto gems = BuildPopupGemCounter(layer);
    // The message box is created inside this initializer, after the gem counter, and so becomes
    // the last of the three on the layer.
    layer.Add<menus::PopUpGroup>({
        .popups = popups,
        .bgButtonSprite = fader.GetNode().Add<Button>(),
        .bgFaderImage = fader,
        .bgGraphics = bgGraphics,
        .bgFloorObject = footlights,
        .gemIndicator = gems.indicator.Hidden(),
        .gemIndicatorButton = gems.button,
        .commonWarningPopup = BuildMessageBox(layer),
    });
}

}  // namespace quorvex::scenes
