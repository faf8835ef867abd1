/*
 * Routes the click event of the button on its node to the virtual OnClick, whose base version
 * calls the sound and haptic hooks.
 */
#include "core/ui/elements/button_base.h"

#include "core/ui/tarvel_button.h"

namespace quorvex::core {

void ButtonBase::OnCreate() {
    Host<Button>().onClick.Subscribe(*this, &ButtonBase::OnClick);
}

void ButtonBase::SetInteractable(bool on) {
    // The control changes first, so that the hook already finds the new state.
    ClickableUIElementBase::SetInteractable(on);
    OnInteractableChanged(on);
}

void ButtonBase::OnClick() {
    PlayClickSound();
    Haptic();
}

Handle<Graphic> ButtonBase::TargetGraphic() const {
    const auto* button = GetNode().Get<TarvelButton>();
    return button ? button->settings.targetGraphic : nullptr;
}

void ButtonBase::SetTargetGraphic(Handle<Graphic> graphic) {
    Host<TarvelButton>().settings.targetGraphic = std::move(graphic);
}

}  // namespace quorvex::core
