/*
 * Puts the panel on the back key's stack when it is enabled and takes it off when it is disabled
 * or its close button is tapped.
 */
#include "core/back_press/back_pressable_object.h"

#include "core/back_press/back_press_manager.h"

namespace quorvex::core {

void BackPressableObject::OnEnable() {
    if (const auto manager = BackPressManager::Instance()) manager->AddToBackPressStack(*this);
}

void BackPressableObject::OnStart() {
    if (closeButton) closeButton->onClick.Subscribe(*this, &BackPressableObject::LeaveStack);
}

void BackPressableObject::LeaveStack() {
    // This can run twice for one closing, and the repeat finds another panel on top, or none, and
    // changes nothing.
    if (auto* manager = BackPressManager::Find()) manager->PopDesiredItemIfPossible(*this);
}

}  // namespace quorvex::core
