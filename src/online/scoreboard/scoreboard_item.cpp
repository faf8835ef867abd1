/*
 * Turns a ScoreboardRecord into the entry that a StandingsRow draws, and opens the profile editor
 * when the row is pressed.
 */
#include "online/scoreboard/scoreboard_item.h"

#include "online/profile_editor/player_profile_manager.h"

namespace quorvex::online {

// An AvatarIndex out of range gives a null portrait, which the row hides.
void ScoreboardItem::Initialize(const ScoreboardRecord& record, bool isCurrentUser) {
    parts.row->Show({
        .rank = record.Rank,
        .rankText = std::to_string(record.Rank),
        .name = record.DisplayName,
        .scoreText = std::to_string(record.Score),
        .portrait = PlayerProfileManager::Avatars().GetAvatar(record.AvatarIndex),
        .gift = parts.findGiftBox ? parts.findGiftBox(record.Rank) : nullptr,
        .own = isCurrentUser,
    });
    // Set both ways on each call, because the list reuses a row for other records.
    SetClickableEnabled(isCurrentUser);
}

void ScoreboardItem::Act() {
    PlayerProfileManager::Instance()->OpenPlayerProfile(parts.onProfileSaved);
}

}  // namespace quorvex::online
