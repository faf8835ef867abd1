/*
 * Converts a player's leaderboard entry between its wire form and its struct, and prints it for
 * the log. Reading covers the name and avatar, while ToJson writes the whole payload with the
 * money total.
 */
#include "online/leaderboard/leaderboard_records.h"

#include "online/gateway/remote_call.h"

namespace quorvex::online {

NakamaLeaderboardData::Metadata NakamaLeaderboardData::Metadata::Read(const platform::WireObject& object) {
    return {object.Text("displayName"), object.Int("avatarIndex")};
}

std::string NakamaLeaderboardData::ToJson() const {
    const auto& [displayName, avatarIndex] = leaderboardRecordMetadata;
    platform::OrderedJson face;
    // An empty name is left out of the nested object, but avatarIndex is written even at 0.
    if (!displayName.empty()) face["displayName"] = displayName;
    face["avatarIndex"] = avatarIndex;
    return WritePayload({{"totalMoney", totalMoney}, {"leaderboardRecordMetadata", face}});
}

std::string NakamaLeaderboardData::ToString() const {
    const auto& [displayName, avatarIndex] = leaderboardRecordMetadata;
    const std::string face = fmt::format("{{ displayName = {}, avatarIndex = {} }}", displayName, avatarIndex);
    return fmt::format("NakamaLeaderboardData {{ totalMoney = {}, leaderboardRecordMetadata = {} }}", totalMoney, face);
}

}  // namespace quorvex::online
