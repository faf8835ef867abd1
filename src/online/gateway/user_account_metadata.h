#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvex::online {

/// A snapshot of the player's progress, as the account keeps it. The members are named as on the wire.
struct UserAccountMetadata {
    static UserAccountMetadata ThisPlayerUserMetadata();
    /// Writes a snapshot over the device's progress, which takes its data version too.
    static void UpdateLocalDataFrom(const UserAccountMetadata& snapshot);

    /// What the text lacks is taken from `fallback`, except the data version: without one a snapshot is older than any
    /// progress. Throws WireError for a text that is no snapshot, or holds amounts that no player can have.
    static UserAccountMetadata FromJson(std::string_view json, UserAccountMetadata fallback);
    std::string ToJson() const;

    bool operator==(const UserAccountMetadata&) const = default;

    int dataVersion = 0;
    std::string version;
    int tier_no = 0;
    std::int64_t money = 0;
    int gem = 0, life = 0, streak_point = 0, trophyCount = 0, previousTier = 0;
    int hintBooster = 0, timeBooster = 0, guessBooster = 0;
    int totalLevelsPlayed = 0, leagueUnlocked = 0;
};

}  // namespace quorvex::online
