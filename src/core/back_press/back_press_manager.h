#pragma once

#include <vector>

#include "core/back_press/back_pressable.h"
#include "core/runtime/singleton_behaviour.h"

namespace quorvex::core {

class BackPressManipulator;

/// Gives the back key to the panel that was opened last, unless something blocks it.
class BackPressManager final : public SingletonBehaviour<BackPressManager> {
public:
    static constexpr float kBackPressCooldownDuration = 0.3f;

    BackPressManager() : SingletonBehaviour({.dontDestroyOnLoad = true}) {}

    /// The key was pressed with no panel to close. What that means is up to the screen in front.
    static Event<>& OnBackPressUnhandled();

    /// Does nothing for one that is on the stack already.
    void AddToBackPressStack(IBackPressable& backPressable);
    /// Only when it is on top.
    void PopDesiredItemIfPossible(const IBackPressable& backPressable);
    /// Wherever it lies, for a panel that can close underneath another.
    void RemoveFromBackPressStack(const IBackPressable& backPressable);

    /// Each addition takes its own removal, except that removing a super manipulator removes all.
    void AddManipulator(const BackPressManipulator& manipulator);
    void RemoveManipulator(const BackPressManipulator& manipulator);

    bool IsBackPressBlocked() const { return !backPressManipulators.empty(); }
    bool HasBackPressCooldown() const;

private:
    void OnUpdate() override;
    void HandleBackPress();
    void ForgetDestroyedPanels();

    std::vector<Handle<IBackPressable>> backPressStack;
    std::vector<Handle<const BackPressManipulator>> backPressManipulators;
    double lastBackPressedTime = 0;
};

}  // namespace quorvex::core
