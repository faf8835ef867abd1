/*
 * Disables itself before it closes the tab, so that a second press during a closing animation does
 * nothing.
 */
#include "core/ui/elements/close_tab_button.h"

namespace quorvex::core {

void CloseTabButton::OnClick() {
    ButtonBase::OnClick();
    SetInteractable(false);
    tween::PunchScale(GetNode(), Vec2{0.2f}, 0.1f);
    const Handle<TabBase> targetTab = GetNode().GetInParents<TabBase>();
    targetTab->Close();
}

}  // namespace quorvex::core
