#pragma once

#include "gameplay/level/main_level_component.h"
#include "level_ui/common/slider.h"
#include "level_ui/keyboard/keyboard_manager.h"

namespace quorvex::level_ui {

/// Ties a keyboard to the main level: it turns presses into the level's events and locks the letters that are spent.
class MyKeyboardController_Main final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        /// Inactive, and holds the layout.
        Handle<Node> panel;
        float hidingDrop = 0;
        Handle<KeyboardManager> keyboardManager;
    };

    explicit MyKeyboardController_Main(Setup setup)
        : keyboardManager(setup.keyboardManager), slider(*setup.panel, setup.hidingDrop, {}) {}

    void EnableKeyboard(bool on) { slider.Show(on); }
    void SetKeyboardMode(core::KeyboardMode mode, std::string_view instruction) const;

    const Handle<KeyboardManager> keyboardManager;

private:
    void OnCreate() override;
    void Bind(KeyboardButtonController& key);
    void FindAndSendTutoriaButtons() const;
    void LockExhaustedKinds() const;
    void MentionSecondChance() const;
    static void FitKey(core::KeyboardMode mode, KeyboardButtonController& key);
    static void Press(KeyboardButtonController& key);

    Slider slider;
};

}  // namespace quorvex::level_ui
