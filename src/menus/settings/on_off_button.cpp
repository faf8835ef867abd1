/*
 * Keeps a switch's state; ChangeState shows and reports both the starting value and each later
 * click.
 */
#include "menus/settings/on_off_button.h"

#include "flow/feedback/audio_manager.h"

namespace quorvex::menus {

void OnOffButton::Init(bool state, std::function<void(bool)> action) {
    // Stored before ChangeState runs, which calls it at once with the starting state.
    StateChangedEvent = std::move(action);
    ChangeState(state);
}

void OnOffButton::ChangeState(bool state) {
    ON = state;
    Show(state);
    if (StateChangedEvent) StateChangedEvent(state);
}

void OnOffButton::OnCreate() {
    settingButton->onClick.Subscribe(*this, [this] {
        ChangeState(!ON);
        flow::AudioManager::PlaySettingsButtonSound();
    });
}

}  // namespace quorvex::menus
