/*
 * Sets portrait and frame independently, so that a missing image or a null sprite on one side does
 * not keep the other from changing.
 */
#include "menus/avatar/common_avatar.h"

#include "menus/avatar/avatar_system_manager.h"

namespace quorvex::menus {

void CommonAvatar::UpdateCurrentAvatar() {
    SetAvatar(AvatarSystemManager::CurrentAvatarSprite(), AvatarSystemManager::CurrentFrameSprite());
}

void CommonAvatar::SetAvatar(const Sprite* avatarSprite, const Sprite* frameSprite) {
    if (avatar && avatarSprite) avatar->sprite = avatarSprite;
    if (frame && frameSprite) frame->sprite = frameSprite;
}

}  // namespace quorvex::menus
