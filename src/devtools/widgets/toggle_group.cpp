/*
 * Turns separate toggles into a single choice by setting all of them again whenever one changes.
 */
#include "devtools/widgets/toggle_group.h"

namespace quorvex::devtools {

void ToggleGroup::OnCreate() {
    const auto toggles = Toggles();
    // Set before the subscriptions below, so the opening choice does not raise `onChosen`.
    toggles.at(0)->SetOn(true);
    for (const auto& toggle : toggles) toggle->onValueChanged.Subscribe(*this, [this, toggle] { Choose(*toggle); });
}

void ToggleGroup::Choose(const Toggle& chosen) {
    // SetOn changes other toggles, whose handlers call back into Choose. The flag ends those
    // nested calls at once, so `onChosen` is raised once for each choice.
    if (std::exchange(choosing, true)) return;
    // Also turns the chosen toggle back on when the tap had switched it off, so the group is never
    // left without a choice.
    for (const auto& toggle : Toggles()) toggle->SetOn(toggle.Get() == &chosen);
    choosing = false;
    onChosen.Raise();
}

}  // namespace quorvex::devtools
