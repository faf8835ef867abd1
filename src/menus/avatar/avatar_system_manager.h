#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "menus/avatar/avatar_frame_color.h"

namespace quorvex::menus {

/// The portraits and frames of data/avatars.json, and the local player's avatar: a chosen portrait in the frame that
/// the streak has earned. The pictures need no instance. Other players' numbers may be anything, so one that is out of
/// range gives the first portrait or frame.
class AvatarSystemManager final : public core::SingletonBehaviour<AvatarSystemManager> {
public:
    using AvatarFrameColorType = menus::AvatarFrameColorType;

    struct AvatarData {
        bool valid = false;
        int avatarIndex = 0, frameColorIndex = 0, frameIndex = 0;

        bool operator==(const AvatarData&) const = default;
    };

    static constexpr std::string_view CURRENT_AVATAR_SAVE_DATA_KEY = "current_avatar";

    AvatarSystemManager() : SingletonBehaviour({.duplicateDestroysNode = true}) {}

    static const std::vector<const Sprite*>& AvatarSprites();
    static const Sprite* GetAvatarSpriteByIdx(int index);
    static const Sprite* GetFrameSpriteByType(AvatarFrameColorType type);
    static Color GetColorFromType(AvatarFrameColorType type);
    static Color GetColorFromIdx(int index) { return GetColorFromType(static_cast<AvatarFrameColorType>(index)); }
    static AvatarFrameColorType GetRandomColorType();

    static int CurrentAvatarIndex() { return App().preferences.GetInt(CURRENT_AVATAR_SAVE_DATA_KEY); }
    static const Sprite* CurrentAvatarSprite() { return GetAvatarSpriteByIdx(CurrentAvatarIndex()); }
    static AvatarFrameColorType CurrentColorType();
    static int CurrentColorIndex() { return static_cast<int>(CurrentColorType()); }
    static int CurrentFrameIndex() { return CurrentColorIndex(); }
    static const Sprite* CurrentFrameSprite() { return GetFrameSpriteByType(CurrentColorType()); }
    static Color CurrentColor() { return GetColorFromType(CurrentColorType()); }
    /// The chosen portrait has changed.
    static Event<>& OnAvatarUpdateEvent();

    /// The form in which avatars are exchanged, such as "4_2_2".
    static std::string GenerateAvatarData(int avatarIndex, int frameColorIndex, int frameIndex);
    static std::string GenerateRandomAvatarDataURL();
    /// A text of fewer than three parts is not valid. Throws std::invalid_argument for a part that is no number.
    static AvatarData ParseAvatarDataFromURL(std::string_view text);

    /// "0_0_0" while there is no instance.
    static std::string AvatarURL();
    /// Takes over the portrait only. Throws as ParseAvatarDataFromURL does.
    static void SetAvatarURL(std::string_view text);

private:
    void OnInstanceCreate() override;
};

}  // namespace quorvex::menus
