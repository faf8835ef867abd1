/*
 * No closes the popup with its default answer; Yes quits the application without closing it first.
 */
#include "menus/popups/quit/quit_game_popup.h"

#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void QuitGamePopup::OnAwake() {
    OpenOn(PopUpGroup::ShowQuitGamePopup());
    CloseOn(*parts.noButton);
    OnPress(*parts.yesButton, [] { App().Quit(); });
}

}  // namespace quorvex::menus
