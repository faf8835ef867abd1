/*
 * Keeps the stored do-not-sell choice, the background sprite and the knob's place in step with the
 * toggle.
 */
#include "services/consent/custom_gdpr_switch_toggle.h"

#include "services/consent/tarvel_gdpr_manager.h"

namespace quorvex::services {

void CustomGdprSwitchToggle::OnCreate() {
    ui.toggle->onValueChanged.Subscribe(*this, &CustomGdprSwitchToggle::OnSwitch);
    // Must be read before SetOn, because OnSwitch derives the knob's place from it: (-20, 0) for
    // off gives (20, 0) for on.
    offPosition = ui.handle->position;
    ui.toggle->SetOn(TarvelGdprManager::IsDoNotSell());
}

void CustomGdprSwitchToggle::OnSwitch(bool on) const {
    TarvelGdprManager::SetIsDoNotSell(on);
    ui.backgroundImage->SetSprite(on ? ui.onBackground : ui.offBackground);
    ui.handle->position = on ? -offPosition : offPosition;
}

}  // namespace quorvex::services
