/*
 * Builds a window with a picture above three rows of icon and text, and gives the rows to
 * LeagueTutorialPopup as the objects it animates.
 */
#include "scenes/popups/league_tutorial.h"

#include "menus/popups/league_tutorial_popup.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {

void BuildLeagueTutorialPopup(Node& popups) {
    using enum LocalizationContents;
    Node& window = kit::Window(popups, "LeagueTutorialPopup", LEAGUES_TITLE, kit::Violet);
    kit::Illustration(window, "picture/league_tutorial");
    // Each call adds a row to the window. The braced list below is evaluated from left to right,
    // so its order is both the order on screen and the order in objectsToAnimate.
    const auto step = [&](std::string_view icon, LocalizationContents words) -> Handle<Node> {
        Node& row = kit::CardInset(window, "", {kit::kContentWidth, 156});
        kit::Icon(row, "icon", icon, 112).At(anchor::kLeft, {84, 0});
        kit::Text(row, "step", words, kit::OnCream().Left().Wrapped()).Stretch({.left = 168, .right = kit::kGap});
        return row;
    };
    window.Add<menus::LeagueTutorialPopup>({
        .objectsToAnimate = {step("icon/coin", LEAGUE_TUTORIAL_1), step("league/arrow_up", LEAGUE_TUTORIAL_2),
                             step("icon/trophy", LEAGUE_TUTORIAL_3)},
        .closeButton = kit::CloseButton(window),
    });
}

}  // namespace quorvex::scenes
