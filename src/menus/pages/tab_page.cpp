/*
 * Switches a page's canvas on and off and runs the action stored for that change, if one was set.
 */
#include "menus/pages/tab_page.h"

namespace quorvex::menus {

void TabPage::InitPage(std::function<void()> appear, std::function<void()> disappear) {
    appearAction = std::move(appear);
    disappearAction = std::move(disappear);
}

void TabPage::ForceEnable(bool on) const {
    SetActive(on);
    Appear();
    // Appear has just made the canvas visible, so this must come last: ForceEnable(false) runs the
    // appear action yet ends hidden.
    parts.canvas->visible = on;
}

void TabPage::Appear() const {
    parts.canvas->visible = true;
    if (appearAction) appearAction();
}

void TabPage::Disappear() const {
    parts.canvas->visible = false;
    if (disappearAction) disappearAction();
}

}  // namespace quorvex::menus
