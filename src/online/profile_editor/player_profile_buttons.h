/*
 * Two buttons that pass their click on to the PlayerProfileManager instance: one selects the
 * avatar index it was given, the other starts a save. ClickingButton::OnClick calls Act after the
 * base class has handled the click.
 */
#pragma once

#include "online/profile_editor/player_profile_manager.h"
#include "online/scoreboard/clicking_button.h"

namespace quorvex::online {

/// One choice in the profile editor's grid.
class PlayerProfileAvatarButton final : public ClickingButton {
public:
    explicit PlayerProfileAvatarButton(Handle<Image> image) : avatarImage(std::move(image)) {}

    void Initialize(const Sprite* sprite, int avatarIndex) {
        avatarImage->sprite = sprite;
        index = avatarIndex;
        GetNode().name = fmt::format("Avatar_{}", index);
    }

private:
    void Act() override { PlayerProfileManager::Instance()->SelectAvatar(index); }

    Handle<Image> avatarImage;
    // Out of range until Initialize runs, so it stands for no portrait.
    int index = -1;
};

/// Saves what the profile editor shows.
class PlayerProfileSaveButton final : public ClickingButton {
    void Act() override { PlayerProfileManager::Instance()->SaveProfile(); }
};

}  // namespace quorvex::online
