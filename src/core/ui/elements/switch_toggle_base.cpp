/*
 * Swaps the background and slides the knob when the toggle's value changes.
 */
#include "core/ui/elements/switch_toggle_base.h"

namespace quorvex::core {

void SwitchToggleBase::OnCreate() {
    handlePosition = parts.handle->position;
    Host<Toggle>().onValueChanged.Subscribe(*this, &SwitchToggleBase::OnSwitch);
}

void SwitchToggleBase::OnSwitch(bool isOn) {
    parts.backgroundImage->sprite = isOn ? parts.onBackground : parts.offBackground;
    // A knob built at (-40, 0) goes to (40, 0) for on.
    tween::Move(*parts.handle, isOn ? -handlePosition : handlePosition, 0.1f);
}

}  // namespace quorvex::core
