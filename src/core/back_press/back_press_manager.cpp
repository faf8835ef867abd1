/*
 * Keeps a stack of open panels and a list of blocks, and once a frame turns a press of the back
 * key into at most one call. A press passes the cooldown first, then the blocks, and then goes to
 * the top panel, or to the unhandled event if the stack is empty.
 */
#include "core/back_press/back_press_manager.h"

#include <algorithm>

#include "core/back_press/back_press_manipulator.h"

namespace quorvex::core {
namespace {

// `Slot` finds its value by type, so this event needs a type of its own.
struct UnhandledBackPress : Event<> {};

}  // namespace

Event<>& BackPressManager::OnBackPressUnhandled() {
    return Slot<UnhandledBackPress>();
}

void BackPressManager::AddToBackPressStack(IBackPressable& backPressable) {
    // A panel that is added again keeps its old place and does not move to the top.
    if (std::ranges::count(backPressStack, &backPressable, &Handle<IBackPressable>::Get) == 0) {
        backPressStack.emplace_back(backPressable);
    }
}

void BackPressManager::PopDesiredItemIfPossible(const IBackPressable& backPressable) {
    // A destroyed panel left on top would hide the one that is meant to be popped.
    ForgetDestroyedPanels();
    if (!backPressStack.empty() && backPressStack.back() == &backPressable) backPressStack.pop_back();
}

void BackPressManager::RemoveFromBackPressStack(const IBackPressable& backPressable) {
    std::erase(backPressStack, &backPressable);
}

void BackPressManager::AddManipulator(const BackPressManipulator& manipulator) {
    backPressManipulators.emplace_back(manipulator);
}

void BackPressManager::RemoveManipulator(const BackPressManipulator& manipulator) {
    if (manipulator.IsSuperManipulator()) {
        backPressManipulators.clear();
        return;
    }
    const auto first = std::ranges::find(backPressManipulators, &manipulator, &Handle<const BackPressManipulator>::Get);
    if (first != backPressManipulators.end()) backPressManipulators.erase(first);
}

bool BackPressManager::HasBackPressCooldown() const {
    // A press handled at 10.0 seconds holds off others until about 10.3. The last time starts at
    // 0, so presses are also refused while the game clock reads less than 0.3.
    return App().clock.GameTime() < lastBackPressedTime + kBackPressCooldownDuration;
}

void BackPressManager::OnUpdate() {
    if (App().input.WasPressed(Key::Back)) HandleBackPress();
}

void BackPressManager::HandleBackPress() {
    ForgetDestroyedPanels();
    if (HasBackPressCooldown()) {
        LogWarning("Back press is not working!: HasBackPressCooldown");
    } else if (IsBackPressBlocked()) {
        LogWarning("Back press is blocked");
    } else if (backPressStack.empty()) {
        OnBackPressUnhandled().Raise();
    } else {
        // The panel leaves the stack before it is called, because closing may disable it and lead
        // back into PopDesiredItemIfPossible, which then finds no match on top. The handle is
        // copied since `pop_back` destroys the original. Only this branch sets the time, so a
        // blocked or unhandled press starts no cooldown.
        const Handle<IBackPressable> top = backPressStack.back();
        backPressStack.pop_back();
        lastBackPressedTime = App().clock.GameTime();
        top->OnBackPress();
    }
}

// A scene that unloads with several panels open disables them in no particular order, which strands the lower ones.
void BackPressManager::ForgetDestroyedPanels() {
    std::erase(backPressStack, Handle<IBackPressable>());
}

}  // namespace quorvex::core
