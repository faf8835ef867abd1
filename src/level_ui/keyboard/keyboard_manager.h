#pragma once

#include <string_view>
#include <vector>

#include "level_ui/common/caption.h"
#include "level_ui/keyboard/keyboard_button_controller.h"
#include "level_ui/keyboard/keyboard_button_size_fitter.h"

namespace quorvex::level_ui {

/// One keyboard layout with its instruction. It knows no level: an adapter listens to its keys and its modes.
class KeyboardManager final : public Component {
public:
    using Keys = std::vector<Handle<KeyboardButtonController>>;

    struct Setup {
        /// Holds every key, already when this is constructed.
        Handle<Node> allLettersPanel;
        Caption consonantInstructionText;
    };

    explicit KeyboardManager(Setup setup);

    const Keys& KeyboardButtons() const { return keyboardButtonControllers; }

    /// An empty instruction hides the label.
    void ShowConsonantLetters(std::string_view text = {}) { Show(core::KeyboardMode::ConsonantInput, text); }
    void ShowVowelLetters(std::string_view text = {}) { Show(core::KeyboardMode::VowelInput, text); }
    void ShowAllLetters(std::string_view text = {}) { Show(core::KeyboardMode::TextInput, text); }
    void Show(core::KeyboardMode mode, std::string_view instruction);
    void SetInstructionText(std::string_view text, bool addAsNewLine) const;

    /// For every key, at every change of mode.
    Event<core::KeyboardMode, KeyboardButtonController&> ChangeButtonStaticKeyboardModeAction;

private:
    void OnCreate() override;
    void ChangeStaticKeyboardMode(core::KeyboardMode mode) const;
    void SetSize() const;

    Setup layout;
    Keys keyboardButtonControllers;
    std::vector<Handle<KeyboardButtonSizeFitter>> keyboardButtonSizeFitters;
};

}  // namespace quorvex::level_ui
