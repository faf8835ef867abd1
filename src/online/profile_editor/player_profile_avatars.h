#pragma once

#include <vector>

#include "engine/engine.h"

namespace quorvex::online {

/// The portraits that the profile editor offers, and that tournaments and leaderboards draw, by avatar index.
struct PlayerProfileAvatars {
    int AvatarCount() const { return static_cast<int>(avatarSprites.size()); }
    /// Null for an index that is out of range.
    const Sprite* GetAvatar(int index) const {
        return index >= 0 && index < AvatarCount() ? avatarSprites[index] : nullptr;
    }
    /// Hides the image for an index that is out of range.
    void Show(Image& image, int index) const {
        image.sprite = GetAvatar(index);
        image.SetActive(image.sprite != nullptr);
    }

    std::vector<const Sprite*> avatarSprites;
};

}  // namespace quorvex::online
