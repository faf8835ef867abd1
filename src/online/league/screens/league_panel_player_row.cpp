/*
 * Fills one row of the standings from a league record and answers presses on its reward button.
 * Init works out the prize for the tier and rank, keeps it in `prize` and passes the texts,
 * portrait and gift on to the shared standings row. InitAsThisPlayer first replaces fields with
 * those held on the device and then takes the same path. A later press reports the prize that the
 * last Init stored.
 */
#include "online/league/screens/league_panel_player_row.h"

#include "core/extensions/extension_methods.h"
#include "core/player/player_identity_data.h"
#include "flow/feedback/audio_manager.h"
#include "menus/avatar/avatar_system_manager.h"

namespace quorvex::online {
namespace {

using core::PlayerIdentityData;
using menus::AvatarSystemManager;

const Sprite* PortraitOf(std::string_view avatarUrl) {
    try {
        return AvatarSystemManager::GetAvatarSpriteByIdx(
            AvatarSystemManager::ParseAvatarDataFromURL(avatarUrl).avatarIndex);
    } catch (const std::invalid_argument&) {
        // An avatar text that cannot be parsed gives the first avatar, so one bad record still
        // gets its row. Exceptions of other types pass through.
        return AvatarSystemManager::GetAvatarSpriteByIdx(0);
    }
}

}  // namespace

void LeaguePanelPlayerRow::Init(const CustomLeagueRecord& record, int tier) {
    const auto won = LeaguePrize::PrizeByTier(static_cast<LeagueTiers>(tier), record.Rank);
    // A rank without a prize stores an empty one, so a row that is filled again does not keep the
    // earlier record's prize.
    prize = won.value_or(LeaguePrize::Prizes{});
    const int boxes = static_cast<int>(parts.rewardBoxes.size());
    // Ranks count from 1. With four boxes, rank 2 takes index min(2, 4) - 1 = 1, and rank 7 takes
    // min(7, 4) - 1 = 3, the box shared by the later prize ranks.
    const RewardBox box = won ? parts.rewardBoxes.at(std::min(record.Rank, boxes) - 1) : RewardBox{};

    GetNode().name = record.DisplayName;
    parts.row->Show({.rank = record.Rank,
                     .rankText = fmt::format("{}.", record.Rank),
                     .name = record.DisplayName,
                     .scoreText = core::ExtensionMethods::KiloFormat(record.Score),
                     .portrait = PortraitOf(record.AvatarURL),
                     .gift = box.sprite,
                     .own = record.ThisPlayer});
    // Without a prize the box is a default one with scale 1, which also undoes the scale left by
    // an earlier record.
    parts.row->RewardButton().GetNode().scale = Vec2{box.scale};
    parts.topTenIconImage->SetActive(won.has_value());
    parts.playerStreakPoint->SetText(fmt::to_string(record.StreakPoint));
    parts.playerTrophyCount->SetText(fmt::to_string(record.TrophyCount));
    parts.playerTrophyObject->SetActive(record.TrophyCount > 0);
}

// The record comes by value, so the fields replaced here do not change the caller's copy.
void LeaguePanelPlayerRow::InitAsThisPlayer(CustomLeagueRecord record, int tier) {
    record.ThisPlayer = true;
    record.DisplayName = PlayerIdentityData::PlayerNameLocal();
    record.AvatarURL = PlayerIdentityData::PlayerAvatarURL();
    record.StreakPoint = PlayerIdentityData::PlayerStreakPointRank();
    record.TrophyCount = PlayerIdentityData::PlayerTrophyCountLocalEncrypted();
    Init(record, tier);
}

void LeaguePanelPlayerRow::OnCreate() {
    parts.row->RewardButton().onClick.Subscribe(*this, &LeaguePanelPlayerRow::DisplayReward);
}

void LeaguePanelPlayerRow::DisplayReward() const {
    flow::AudioManager::PlayGenericButtonSound();
    if (onPressRewardButton) onPressRewardButton(parts.prizePopupPositionReference->WorldPosition(), prize);
}

}  // namespace quorvex::online
