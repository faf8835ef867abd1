#pragma once

#include <functional>

#include "core/localization/letter_obj.h"
#include "core/ui/tarvel_button.h"

namespace quorvex::level_ui {

/// One key of the on-screen keyboard.
class KeyboardButtonController final : public Component {
public:
    struct Look {
        const Sprite* sprite = nullptr;
        Color textColor;
        /// How far the letter lies above the middle of the key.
        float textRise = 0;
    };

    struct Setup {
        Handle<core::TarvelButton> button;
        core::ButtonType buttonType = core::ButtonType::Consonant;
        core::LetterObj letterObj;
        /// These three are for letters. The other keys are buttons that dress themselves.
        Handle<Label> containerText;
        Look enabledLook, disabledLook;
    };

    explicit KeyboardButtonController(Setup setup) : key(std::move(setup)) {}

    core::ButtonType ButtonType() const { return key.buttonType; }
    core::LetterObj LetterObject() const { return key.letterObj; }
    bool IsLetter() const { return key.letterObj.letter != core::Letter::None; }
    core::TarvelButton& Button() const { return *key.button; }

    /// A locked key comes on only by force.
    void ActivateLetter(bool on, bool force = false);
    /// Shows or hides the key.
    void EnableLetter(bool on) const { SetActive(on); }
    /// Turns the key off, and keeps changes of mode from turning it on again.
    void Lock();
    /// Makes the key what its kind is in that mode.
    void FitMode(core::KeyboardMode mode, bool offerBack);

    Event<> OnPressLetterEvent;
    /// A press that this refuses does nothing, and makes no sound.
    std::function<bool()> acceptsPress = [] { return true; };
    bool ShouldBeInactive = false;
    core::KeyboardMode KeyboardMode = core::KeyboardMode::ConsonantInput;

private:
    void OnCreate() override;
    void OnPressLetter();
    void UpdateVisuals(bool on) const;

    Setup key;
};

}  // namespace quorvex::level_ui
