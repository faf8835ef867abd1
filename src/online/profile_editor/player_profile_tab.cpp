/*
 * Builds one grid button per avatar and shows the name and portrait being edited. A press in the
 * grid goes to PlayerProfileManager, which comes back through UpdatePlayerAvatar.
 */
#include "online/profile_editor/player_profile_tab.h"

#include "online/profile_editor/player_profile_buttons.h"

namespace quorvex::online {

void PlayerProfileTab::Initialize() {
    CloseImmediately();
    // Avatars() goes through Instance(), so the manager must already be registered when its
    // OnInstanceCreate calls this.
    const PlayerProfileAvatars& avatars = PlayerProfileManager::Avatars();
    for (int index = 0; index < avatars.AvatarCount(); ++index) {
        parts.avatarButtonPrefab(*parts.content).Initialize(avatars.GetAvatar(index), index);
    }
}

void PlayerProfileTab::Open(std::string_view name, int avatarIndex) {
    parts.inputField->SetText(name);
    UpdatePlayerAvatar(avatarIndex);
    Open();
}

void PlayerProfileTab::UpdatePlayerAvatar(int index) const {
    PlayerProfileManager::Avatars().Show(*parts.playerAvatarImage, index);
}

}  // namespace quorvex::online
