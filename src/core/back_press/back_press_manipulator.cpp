/*
 * Adds its component to the manager's blocks on enabling and takes it off on disabling, each if
 * the setup says so.
 */
#include "core/back_press/back_press_manipulator.h"

#include "core/back_press/back_press_manager.h"

namespace quorvex::core {

void BackPressManipulator::OnEnable() {
    if (!setup.blockBackPressOnEnable) return;
    if (const auto manager = BackPressManager::Instance()) manager->AddManipulator(*this);
}

void BackPressManipulator::OnDisable() {
    // Without this flag the block stays in the list until a super manipulator clears it.
    if (!setup.allowBackPressOnDisable) return;
    if (auto* manager = BackPressManager::Find()) manager->RemoveManipulator(*this);
}

}  // namespace quorvex::core
