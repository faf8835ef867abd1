/*
 * Ties the shared keyboard to the bonus level: keys take presses just while the level is in play,
 * FitKey adapts a key to a new mode, and Press spends the key where needed and passes its letter
 * on to the level's events.
 */
#include "level_ui/bonus/my_keyboard_controller_bonus.h"

namespace quorvex::level_ui::bonus {

void MyKeyboardController_Bonus::OnCreate() {
    keyboardManager->ChangeButtonStaticKeyboardModeAction.Subscribe(*this, FitKey);
    for (const auto& key : keyboardManager->KeyboardButtons()) {
        key->acceptsPress = [] { return Controller().IsInPlay(); };
        key->OnPressLetterEvent.Subscribe(*key, [key] { Press(*key); });
    }
}

void MyKeyboardController_Bonus::FitKey(core::KeyboardMode mode, KeyboardButtonController& key) {
    // The letters that came with the level were spent without a press.
    if (Level().IsSelected(key.LetterObject().letter)) key.Lock();
    key.FitMode(mode, false);
}

void MyKeyboardController_Bonus::Press(KeyboardButtonController& key) {
    if (key.ButtonType() == core::ButtonType::Pass) key.ActivateLetter(false);
    // Typing a guess may need the same letter twice, so in TextInput a key stays usable.
    if (key.IsLetter() && key.KeyboardMode != core::KeyboardMode::TextInput) key.Lock();
    Events().KeyboardButtonPressedEvent.Raise(key.LetterObject(), key.KeyboardMode, key.ButtonType());
}

}  // namespace quorvex::level_ui::bonus
