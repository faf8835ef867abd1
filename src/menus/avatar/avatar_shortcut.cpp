/*
 * Redraws the avatar on either of two signals, and opens the profile panel on a press.
 */
#include "menus/avatar/avatar_shortcut.h"

#include "core/player/player_data.h"
#include "flow/feedback/audio_manager.h"
#include "menus/avatar/avatar_system_manager.h"
#include "online/profile/player_profile_panel.h"

namespace quorvex::menus {

void AvatarShortcut::OnCreate() {
    parts.profilePanelButton->onClick.Subscribe(*this, OnPressAvatarButton);
    AvatarSystemManager::OnAvatarUpdateEvent().Subscribe(*this, &AvatarShortcut::Refresh);
    auto& record = core::PlayerData::EncryptedDataContainerInstance();
    // The frame comes from the current streak point, so a change there must redraw the avatar even
    // when the portrait stays the same.
    record.OnCurrentStreakPointChangedEvent.Subscribe(*this, &AvatarShortcut::Refresh);
}

void AvatarShortcut::OnPressAvatarButton() {
    flow::AudioManager::PlayGenericButtonSound();
    online::PlayerProfilePanel::OpenClosePanel(true, false);
}

}  // namespace quorvex::menus
