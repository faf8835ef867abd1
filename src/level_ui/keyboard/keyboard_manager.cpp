/*
 * Switches a whole keyboard between modes. The keys and the size fitters are gathered once, at
 * construction; after that a mode change is written to each key and announced for it, and a screen
 * resize only runs the fitters again.
 */
#include "level_ui/keyboard/keyboard_manager.h"

namespace quorvex::level_ui {

KeyboardManager::KeyboardManager(Setup setup)
    : layout(std::move(setup)),
      keyboardButtonControllers(layout.allLettersPanel->GetAllInChildren<KeyboardButtonController>()),
      keyboardButtonSizeFitters(layout.allLettersPanel->GetAllInChildren<KeyboardButtonSizeFitter>()) {}

void KeyboardManager::OnCreate() {
    SetSize();
    App().screen.resized.Subscribe(*this, &KeyboardManager::SetSize);
}

void KeyboardManager::Show(core::KeyboardMode mode, std::string_view instruction) {
    SetInstructionText(instruction, false);
    layout.allLettersPanel->SetActive(true);
    ChangeStaticKeyboardMode(mode);
}

void KeyboardManager::SetInstructionText(std::string_view text, bool addAsNewLine) const {
    const Caption& instruction = layout.consonantInstructionText;
    // An added line goes below whatever the label shows at that moment, so repeated calls stack up
    // until Show replaces the text.
    instruction.SetText(addAsNewLine ? fmt::format("{}\n{}", instruction.label->Text(), text) : std::string(text));
}

void KeyboardManager::ChangeStaticKeyboardMode(core::KeyboardMode mode) const {
    for (const auto& key : keyboardButtonControllers) {
        // Stored before the event is raised, so a listener that reads the key already finds the
        // new mode.
        key->KeyboardMode = mode;
        ChangeButtonStaticKeyboardModeAction.Raise(mode, *key);
    }
}

void KeyboardManager::SetSize() const {
    for (const auto& fitter : keyboardButtonSizeFitters) fitter->AdjustSize();
}

}  // namespace quorvex::level_ui
