/*
 * Takes a snapshot of the progress on the device, and writes such a snapshot back over it. Both
 * directions go through the same player data, identity, level and league helpers, so a member
 * added to one side needs its counterpart on the other. Writing back sets the data version first,
 * then the amounts and counts, then the marks for introductions, and saves once at the end.
 */
#include "online/gateway/user_account_metadata.h"

#include "core/config/constants.h"
#include "core/extensions/saturating.h"
#include "core/player/player_data.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/progress_marks.h"
#include "menus/daily_gift/daily_gift_schedule.h"
#include "menus/pages/tab_group.h"
#include "menus/streak/streak_system_controller.h"
#include "online/league/my_nakama_manager.h"
#include "online/profile/player_profile_panel.h"

namespace quorvex::online {
namespace {

using core::Constants;
using core::PlayerData;
using core::PlayerIdentityData;
using enum core::Booster::BoosterType;

int Owned(core::Booster::BoosterType type) {
    return PlayerData::OwnedBoosters().at(type).ownedCount;
}

// The count kept on the device may hold anything, and must not make the change overflow.
void SetOwned(core::Booster::BoosterType type, int count) {
    core::Booster& booster = PlayerData::OwnedBoosters().at(type);
    // AddBooster takes a difference, not a total. With 3 owned, a count of 5 adds 2; a count of -4
    // is treated as 0 and adds -3. The subtraction is done in 64 bits.
    booster.AddBooster(core::Saturated<int>(std::int64_t{std::max(count, 0)} - booster.ownedCount));
}

/// A player who comes back is not taken through the first steps again.
void SkipIntroductions(const UserAccountMetadata& snapshot) {
    // Either sign is enough, and money must exceed the threshold, not just reach it. Marks are
    // only ever set here, so a snapshot with little progress does not bring the introductions
    // back.
    if (snapshot.money > Constants::INITIATE_LEADERBOARD_MONEY_THRESHOLD() || snapshot.leagueUnlocked == 1) {
        menus::TabGroup::SetLeaderboardButtonTutorialDone();
        PlayerProfilePanel::SetIsNameAndAvatarAsked(true);
        MyNakamaManager::ActivateLeagueAfter25000();
    }
    if (snapshot.totalLevelsPlayed > 1) {
        flow::SetTutorialFinished();
        menus::DailyGiftSchedule::MarkShown();
    }
}

}  // namespace

UserAccountMetadata UserAccountMetadata::ThisPlayerUserMetadata() {
    // Gem and life are narrowed to int with saturation on their way into the snapshot, while money
    // keeps its 64 bits.
    const auto& record = PlayerData::EncryptedDataContainerInstance();
    return {
        .dataVersion = core::DataVersion::Get(),
        .version = App().version,
        .tier_no = PlayerIdentityData::PlayerTierLocalEncrypted(),
        .money = record.Money.Amount(),
        .gem = core::Saturated<int>(record.Gem.Amount()),
        .life = core::Saturated<int>(record.Life.Amount()),
        .streak_point = record.CurrentStreakPointIdx(),
        .trophyCount = PlayerIdentityData::PlayerTrophyCountLocalEncrypted(),
        .previousTier = PlayerIdentityData::PlayerPreviousTierLocal(),
        .hintBooster = Owned(Hint),
        .timeBooster = Owned(Time),
        .guessBooster = Owned(FreeGuess),
        .totalLevelsPlayed = flow::LevelLoader::TotalMainLevelsPlayed(),
        .leagueUnlocked = MyNakamaManager::IsLeaderBoardActive() ? 1 : 0,
    };
}

void UserAccountMetadata::UpdateLocalDataFrom(const UserAccountMetadata& snapshot) {
    auto& record = PlayerData::EncryptedDataContainerInstance();
    core::DataVersion::Set(snapshot.dataVersion);
    // Taken after the version is set and held to the end of the function, so the writes and the
    // save below all happen under it.
    const core::DataVersionLock lock;
    LogInfo("===> EXECUTING UserAccountMetadata - UpdateLocalDataFrom updating local data");

    PlayerIdentityData::SetPlayerTierLocalEncrypted(snapshot.tier_no);
    PlayerIdentityData::SetPlayerPreviousTierLocal(
        std::clamp(snapshot.previousTier, PlayerIdentityData::kLowestTier, PlayerIdentityData::kHighestTier));
    record.Money.SetAmount(snapshot.money);
    record.Gem.SetAmount(snapshot.gem);
    // One life above the maximum is still accepted: with a maximum of 5, a snapshot of 9 is stored
    // as 6. The sum is made in 64 bits to match the type of the amount.
    record.Life.SetAmount(std::min<std::int64_t>(snapshot.life, std::int64_t{Constants::MAX_LIFE()} + 1));
    for (core::Currency* currency : {&record.Money, &record.Gem, &record.Life}) currency->ShowEverything();
    record.SetCurrentStreakPointIdx(snapshot.streak_point);
    // Raised once the new streak index is in place, so that whoever reads it in response finds the
    // restored value.
    menus::StreakSystemController::QuickInit().Raise();
    PlayerIdentityData::SetPlayerTrophyCountLocalEncrypted(std::max(snapshot.trophyCount, 0));
    SetOwned(Hint, snapshot.hintBooster);
    SetOwned(FreeGuess, snapshot.guessBooster);
    SetOwned(Time, snapshot.timeBooster);
    flow::LevelLoader::SetTotalMainLevelsPlayed(std::max(snapshot.totalLevelsPlayed, 0));
    SkipIntroductions(snapshot);
    core::EncryptedSaveLoadManager::SavePlayerData();
}

}  // namespace quorvex::online
