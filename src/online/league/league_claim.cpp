#include "online/league/league_claim.h"

#include "core/extensions/saturating.h"
#include "core/player/player_record.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/my_nakama_manager.h"

namespace quorvex::online {
namespace {

using core::PlayerData;
using core::PlayerIdentityData;

constexpr int kLegendary = static_cast<int>(LeagueTiers::Legendary);
constexpr int kFirstDemotedRank = 40;
constexpr double kLongestPullSeconds = 10;

void Add(core::Currency& currency, int amount) {
    if (amount > 0) core::AddToRecord(currency, amount);
}

/// The counters on display are left for the flight to raise.
void ApplyPrizes(const LeaguePrize::Prizes& prize) {
    using enum core::Booster::BoosterType;
    LogInfo("{}", prize.ToJson());
    Add(PlayerData::EncryptedDataContainerInstance().Money, prize.moneyPrize);
    Add(PlayerData::EncryptedDataContainerInstance().Gem, prize.gemPrize);
    if (prize.hintBoosterPrize > 0) PlayerData::OwnedBoosters().at(Hint).AddBooster(1);
    if (prize.timeBoosterPrize > 0) PlayerData::OwnedBoosters().at(Time).AddBooster(1);
    if (prize.guessBoosterPrize > 0) PlayerData::OwnedBoosters().at(FreeGuess).AddBooster(1);
    if (prize.trophyPrize > 0) {
        PlayerIdentityData::SetPlayerTrophyCountLocalEncrypted(
            core::SaturatingAdd(PlayerIdentityData::PlayerTrophyCountLocalEncrypted(), 1));
    }
    core::EncryptedSaveLoadManager::SavePlayerData();
}

/// The next season is played, and will be prized, in the tier that the player has now.
void StartSeasonInCurrentTier() {
    const int previous = PlayerIdentityData::PlayerPreviousTierLocal();
    const int current = PlayerIdentityData::PlayerTierLocalEncrypted();
    if (current == previous) return;
    PlayerIdentityData::SetPlayerPreviousTierLocal(current);
    MyNakamaManager::SetRankHistoryTierUP(current > previous);
}

Task<> PullTier(LeagueClaim::Case outcome) {
    try {
        co_await NakamaManager::Instance()->UpdateLocalTierData();
    } catch (const std::exception& error) {
        LogError("The tier of the new season could not be read: {}", error.what());
    }
    if (outcome == LeagueClaim::Case::Legendary) PlayerIdentityData::SetPlayerTierLocalEncrypted(kLegendary);
    StartSeasonInCurrentTier();
}

}  // namespace

LeagueClaim::Case LeagueClaim::Outcome() const {
    if (rank >= 1 && rank <= LeaguePrize::kLastPrizeRank) return tier == kLegendary ? Case::Legendary : Case::Promotion;
    return rank >= kFirstDemotedRank && tier == kLegendary ? Case::Demotion : Case::Join;
}

core::LocalizationContents LeagueClaim::OutcomeText() const {
    using enum core::LocalizationContents;
    constexpr std::array kTexts = {PROMOTION_TEXT, LEGENDARY_WIN_TEXT, DEMOTION_TEXT, LEAGUE_JOIN};
    return kTexts.at(static_cast<std::size_t>(Outcome()));
}

LeaguePrize::Prizes LeagueClaim::Prize() const {
    return LeaguePrize::PrizeByTier(static_cast<LeagueTiers>(tier), rank).value_or(LeaguePrize::Prizes{});
}

Task<bool> LeagueClaim::Take(LeagueClaim claim) {
    if (!co_await MyNakamaManager::DeletePlayedLeagueResult()) co_return false;
    // Without a connection the pull waits for one. It goes on, but neither the player nor the league is kept waiting
    // for it for long. The league is held back first, because the prize's money brings a refresh.
    MyNakamaManager::WaitForTier(StartTask(*NakamaManager::Instance(), PullTier(claim.Outcome())), kLongestPullSeconds);
    // The server has forgotten the prize now, so it is saved before anything else can fail or the player can quit.
    ApplyPrizes(claim.Prize());
    StartSeasonInCurrentTier();
    co_await WaitWhile(MyNakamaManager::IsWaitingForTier);
    co_return true;
}

}  // namespace quorvex::online
