/*
 * A press is first put to acceptsPress, then sounds and reaches the listeners. ActivateLetter
 * changes the button and its look together, and FitMode drives it by the kind of key and the
 * keyboard's mode.
 */
#include "level_ui/keyboard/keyboard_button_controller.h"

#include "flow/feedback/audio_manager.h"

namespace quorvex::level_ui {

void KeyboardButtonController::OnCreate() {
    key.button->onClick.Subscribe(*this, &KeyboardButtonController::OnPressLetter);
    UpdateVisuals(key.button->Interactable());
}

void KeyboardButtonController::OnPressLetter() {
    if (!acceptsPress()) return;
    flow::AudioManager::PlayLetterButton();
    OnPressLetterEvent.Raise();
    LogInfo("{} is pressed", GetNode().name);
}

void KeyboardButtonController::ActivateLetter(bool on, bool force) {
    // Turning off is let through even on a locked key.
    if (on && ShouldBeInactive && !force) return;
    key.button->SetInteractable(on);
    UpdateVisuals(on);
}

void KeyboardButtonController::Lock() {
    ShouldBeInactive = true;
    ActivateLetter(false);
}

void KeyboardButtonController::FitMode(core::KeyboardMode mode, bool offerBack) {
    using enum core::KeyboardMode;
    const auto offer = [this](bool shown) {
        EnableLetter(shown);
        // Forced, so a lock does not hold these keys back when a mode shows them.
        if (shown) ActivateLetter(true, true);
    };
    switch (key.buttonType) {
        // Letters stay in place and are turned on or off: vowel input disables the consonants, and
        // other modes enable those that are not locked.
        case core::ButtonType::Consonant: return ActivateLetter(mode != VowelInput);
        case core::ButtonType::Vowel: return ActivateLetter(mode != ConsonantInput);
        case core::ButtonType::Pass: return offer(true);
        case core::ButtonType::Backspace: return offer(mode == TextInput);
        case core::ButtonType::Back: return offer(mode == VowelInput && offerBack);
        case core::ButtonType::Guess: return;
    }
}

void KeyboardButtonController::UpdateVisuals(bool on) const {
    // Keys without a letter label keep their own look.
    if (!key.containerText) return;
    const Look& look = on ? key.enabledLook : key.disabledLook;
    key.button->SetSprite(*look.sprite);
    key.containerText->style.color = look.textColor;
    key.containerText->GetNode().position.y = look.textRise;
}

}  // namespace quorvex::level_ui
