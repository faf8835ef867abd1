#pragma once

#include "gameplay/bonus/bonus_level_component.h"
#include "level_ui/common/slider.h"
#include "level_ui/keyboard/keyboard_manager.h"

namespace quorvex::level_ui::bonus {

/// Ties a keyboard to the bonus level: it turns presses into the level's events and locks the letters that are spent.
class MyKeyboardController_Bonus final : public gameplay::BonusLevelComponent {
public:
    struct Setup {
        /// Inactive, and holds the layout.
        Handle<Node> panel;
        float hidingDrop = 0;
        Handle<KeyboardManager> keyboardManager;
    };

    explicit MyKeyboardController_Bonus(Setup setup)
        : keyboardManager(setup.keyboardManager), slider(*setup.panel, setup.hidingDrop, {}) {}

    void EnableKeyboard(bool on) { slider.Show(on); }
    void SetKeyboardMode(core::KeyboardMode mode) const { keyboardManager->Show(mode, {}); }

private:
    void OnCreate() override;
    static void FitKey(core::KeyboardMode mode, KeyboardButtonController& key);
    static void Press(KeyboardButtonController& key);

    Handle<KeyboardManager> keyboardManager;
    Slider slider;
};

}  // namespace quorvex::level_ui::bonus
