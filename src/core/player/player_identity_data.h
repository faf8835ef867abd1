#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quorvex::core {

/// Who the player is in the league. Nothing is cached, and the encrypted values are too dear to read every frame.
class PlayerIdentityData {
public:
    struct Avatar {
        int index = 0, frameColorIndex = 0, frameIndex = 0;
        std::string url = "0_0_0";
    };

    static constexpr int kLowestTier = 1, kHighestTier = 13;

    /// The first read makes one up.
    static std::string PlayerNameLocal();
    static void SetPlayerNameLocal(std::string_view name);
    static Event<>& OnPlayerNameChangedEvent();
    /// "Player_" and seven letters or digits.
    static std::string GetRandomDisplayName(Random& dice);

    static int PlayerTierLocalEncrypted();
    static void SetPlayerTierLocalEncrypted(int tier);
    /// Setting either of these two raises the data version.
    static int PlayerPreviousTierLocal();
    static void SetPlayerPreviousTierLocal(int tier);
    static int PlayerTrophyCountLocalEncrypted();
    static void SetPlayerTrophyCountLocalEncrypted(int count);

    static std::int64_t PlayerMoney();
    static int PlayerStreakPointRank();

    /// The avatar system says here how it is asked. Without one the player has the first avatar.
    static void SetAvatarSource(std::function<Avatar()> source);
    static int PlayerAvatarIdx() { return CurrentAvatar().index; }
    static int PlayerAvatarFrameColorIdx() { return CurrentAvatar().frameColorIndex; }
    static int PlayerAvatarFrameIdx() { return CurrentAvatar().frameIndex; }
    static std::string PlayerAvatarURL() { return CurrentAvatar().url; }

private:
    static Avatar CurrentAvatar();
};

}  // namespace quorvex::core
