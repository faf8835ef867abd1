/*
 * Connects the keys of a keyboard to the main level's events and state. Each key gets its press
 * check and its handlers once, on creation; from then on a press raises the general press event
 * first and the more specific ones after it. A chosen letter locks its key through the
 * selected-letter event, whoever raises that, so the keyboard needs no list of spent letters of
 * its own.
 */
#include "level_ui/keyboard/my_keyboard_controller_main.h"

#include "core/localization/localization_manager.h"
#include "flow/content/level_attributes.h"
#include "level_ui/tutorial/tutorial_contoller.h"

namespace quorvex::level_ui {

using core::ButtonType;
using core::KeyboardMode;

void MyKeyboardController_Main::OnCreate() {
    Events().MainLevelInitEvent.Subscribe(*this, &MyKeyboardController_Main::FindAndSendTutoriaButtons);
    Events().NextRoundEvent.Subscribe(*this, &MyKeyboardController_Main::LockExhaustedKinds);
    Events().SecondChanceBoosterUsedEvent.Subscribe(*this, &MyKeyboardController_Main::MentionSecondChance);
    keyboardManager->ChangeButtonStaticKeyboardModeAction.Subscribe(*this, FitKey);
    for (const auto& key : keyboardManager->KeyboardButtons()) Bind(*key);
}

void MyKeyboardController_Main::Bind(KeyboardButtonController& key) {
    // The mode is read when the key asks, not when it is bound, so the answer follows later mode
    // changes.
    key.acceptsPress = [&key] { return Bus().AcceptsKeys(key.KeyboardMode); };
    key.OnPressLetterEvent.Subscribe(key, [&key] { Press(key); });
    if (!key.IsLetter()) return;
    Events().RegisterSelectedLetterEvent.Subscribe(key, [&key](core::Letter selected) {
        if (selected == key.LetterObject().letter) key.Lock();
    });
}

void MyKeyboardController_Main::FindAndSendTutoriaButtons() const {
    TutorialContoller* tutorial = TutorialContoller::Instance();
    if (!tutorial || !Attributes().IsTutorial()) return;
    const auto& keys = keyboardManager->KeyboardButtons();
    std::vector<Handle<Button>> buttons;
    for (const core::Letter letter : core::LocalizationManager::CurrentTutorialLetterSet()) {
        const auto key = std::ranges::find(keys, letter, [](const auto& each) { return each->LetterObject().letter; });
        // One missing letter drops the whole set, even the buttons already found: the tutorial
        // gets a button for each letter, in the set's order, or nothing.
        if (key == keys.end()) return LogError("Tutorial buttons are not enough!");
        buttons.emplace_back((*key)->Button());
    }
    tutorial->SetTutorialButtons(buttons);
}

void MyKeyboardController_Main::SetKeyboardMode(KeyboardMode mode, std::string_view instruction) const {
    keyboardManager->Show(mode, instruction);
}

void MyKeyboardController_Main::FitKey(KeyboardMode mode, KeyboardButtonController& key) {
    // The letters that are given at the start are spent without an event.
    if (key.IsLetter() && Level().IsSelected(key.LetterObject().letter)) key.Lock();
    key.FitMode(mode, true);
}

void MyKeyboardController_Main::Press(KeyboardButtonController& key) {
    // Taken before the events, because a listener may switch the keyboard's mode, and the last
    // line must judge the press by the mode it was made in.
    const bool typing = key.KeyboardMode == KeyboardMode::TextInput;
    const ButtonType type = key.ButtonType();
    Events().KeyboardButtonPressedEvent.Raise(key.LetterObject(), key.KeyboardMode, type);
    if (key.IsLetter() && !typing) Events().RegisterSelectedLetterEvent.Raise(key.LetterObject().letter);
    // Back raises the event for whoever is current by then, so the round's listeners,
    // LockExhaustedKinds among them, run again without a change of contestant here.
    if (type == ButtonType::Back) Events().NextRoundEvent.Raise(Level().CurrentContestant());
    // While typing, only Back and Pass are switched off, and letter keys are left as they were; in
    // the other modes this goes for whichever key was pressed.
    if (!typing || type == ButtonType::Back || type == ButtonType::Pass) key.ActivateLetter(false);
}

void MyKeyboardController_Main::LockExhaustedKinds() const {
    if (Bus().NoMoreConsonants) Level().SetAllConsonantsSelected();
    if (Bus().NoMoreVowels) Level().SetAllVowelsSelected();
    // This only locks. While a kind's flag is unset its keys are left alone, so those locked
    // letter by letter stay locked.
    for (const auto& key : keyboardManager->KeyboardButtons()) {
        if (key->ButtonType() == ButtonType::Consonant && Bus().NoMoreConsonants) key->Lock();
        if (key->ButtonType() == ButtonType::Vowel && Bus().NoMoreVowels) key->Lock();
    }
}

void MyKeyboardController_Main::MentionSecondChance() const {
    if (!slider.IsShown()) return;
    keyboardManager->SetInstructionText(
        core::LocalizationManager::Text(core::LocalizationContents::BOOSTER_TIMER_DESCRIPTION), true);
}

}  // namespace quorvex::level_ui
