#pragma once

#include <functional>

#include "core/runtime/singleton_behaviour.h"
#include "online/profile_editor/player_profile_avatars.h"
#include "online/profile_editor/player_profile_tab.h"

namespace quorvex::online {

/// Edits the name and the avatar of the backend account. The device's own name and avatar stay as they are.
class PlayerProfileManager final : public core::SingletonBehaviour<PlayerProfileManager> {
public:
    struct Setup {
        PlayerProfileAvatars playerProfileAvatars;
        Handle<PlayerProfileTab> playerProfileTab;
        Handle<TextInput> inputField;
    };

    explicit PlayerProfileManager(Setup setup) : parts(std::move(setup)) {}

    static const PlayerProfileAvatars& Avatars() { return Instance()->parts.playerProfileAvatars; }

    /// `onSaved` may be empty. It also runs after a save that the backend refused.
    void OpenPlayerProfile(std::function<void()> onSaved);
    void SelectAvatar(int index);
    void SaveProfile() { StartTask(Save()); }

private:
    void OnInstanceCreate() override { parts.playerProfileTab->Initialize(); }
    Task<> Save();
    Task<> UpdateAccount() const;

    Setup parts;
    /// Always the one that the tab shows.
    int selectedAvatarIndex = 0;
    std::function<void()> profileSaveCallback;
};

}  // namespace quorvex::online
