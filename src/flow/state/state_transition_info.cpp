/*
 * Moves the turn along the flags and settles what a finished level pays or costs. Owed works out
 * the settlement from the outcome, SettleLevelEndRewards writes it to the player's record and
 * keeps the result in `settled`, and GiveLevelEndRewards puts those amounts on display. Keeping
 * `settled` is what lets a changed outcome be undone and settled again, and what lets the league's
 * count leave out money that is already in the record.
 */
#include "flow/state/state_transition_info.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "core/config/constants.h"
#include "core/extensions/saturating.h"
#include "core/player/player_record.h"
#include "flow/state/level_rewards.h"
#include "gameplay/state/main_level_local_data.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"
#include "level_ui/hud/money_indicator.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::flow {
namespace {

using core::Constants;
using gameplay::MainLevelLocalData;
using level_ui::CurrencyAnimator;
using level_ui::Hud;
using level_ui::MoneyIndicator;

constexpr int kBonusMoneyUnits = 10, kBonusGemsPerUnit = 2;
/// Where the rewards fly from, as shares of the screen's height.
constexpr float kMainRewardHeight = 0.55f, kBonusRewardHeight = 0.25f;

Vec2 MiddleAtHeight(float share) {
    return {0, (share - 0.5f) * App().screen.Stage().Size().y};
}

int BonusLevelMoney() {
    return level_rewards::Multiplied(Constants::BONUS_LEVEL_MONEY_REWARD,
                                     menus::StreakSystemController::CurrentStreakPoint().moneyMultiplier);
}

std::string_view TextOf(bool value) {
    return value ? "True" : "False";
}

}  // namespace

int StateTransitionInfo::ReStartFlagging() {
    idxRank = FirstFlagOnFrom(0);
    return idxRank;
}

int StateTransitionInfo::ShiftNextFlag() {
    constexpr int kLast = kFlagCount - 1;
    // FirstFlagOnFrom answers 7 when no flag is left, and the minimum turns that into 6. With only
    // places 3 and 5 on, rank 1 moves to 3, then 5, then 6. A rank of 6, or the 7 that
    // StopFlagging sets, stays as it is.
    if (idxRank < kLast) idxRank = std::min(FirstFlagOnFrom(idxRank + 1), kLast);
    return idxRank;
}

void StateTransitionInfo::StopFlagging() {
    for (Flag* flag : FlagsList()) flag->flagON = false;
    idxRank = kFlagCount;
}

// The order must match the Idx values 0 to 6: FirstFlagOnFrom takes the first match in this list,
// and ExecuteFlags runs the flags in the same order. The pointers lead into this object and are
// good only while it lives.
std::array<StateTransitionInfo::Flag*, StateTransitionInfo::kFlagCount> StateTransitionInfo::FlagsList() {
    return {&tutorialJustFinished, &popUpBonusLevelOffer, &increaseStreak,
            &decreaseStreak,       &initiateLeaderboard,  &dailyGift,
            &rateUsPopup};
}

int StateTransitionInfo::FirstFlagOnFrom(int place) {
    for (const Flag* flag : FlagsList()) {
        if (flag->Idx >= place && flag->flagON) return flag->Idx;
    }
    return kFlagCount;
}

int StateTransitionInfo::PlayersLevelMoney(const MainLevelLocalData& level) const {
    return core::SaturatingAdd(level.Player().CurrentMoney(), levelMoneyStillToCome);
}

// The one place where a level takes a life.
StateTransitionInfo::Settlement StateTransitionInfo::Owed() const {
    // Null for a bonus level, and also when there is no level at all.
    const auto* main = dynamic_cast<const MainLevelLocalData*>(levelLocalData.get());
    const bool costsALife = givenUp || (main && !giveRewardsAfterLevel);
    if (!levelLocalData) return {};
    // With unlimited lives costsALife stays false as well, so GiveLevelEndRewards does not bring
    // up the life button.
    if (costsALife) return Hud::UnlimitedLife() ? Settlement{} : Settlement{.lives = -1, .costsALife = true};
    if (main) {
        return {.money =
                    level_rewards::MainLevelMoney(PlayersLevelMoney(*main), MoneyIndicator::CurrentMoneyMultiplier())};
    }
    // A bonus level that was lost but not given up neither pays nor costs anything.
    if (!levelLocalData->levelEndWinState) return {};
    return {.money = BonusLevelMoney(), .gems = Constants::BONUS_LEVEL_GEM_REWARD};
}

void StateTransitionInfo::SettleLevelEndRewards() {
    // An empty optional equals neither true nor false, so the first call always settles. Later
    // calls compare giveRewardsAfterLevel alone, so givenUp and levelMoneyStillToCome must be
    // final before the first one.
    if (!levelLocalData || settledRewards == giveRewardsAfterLevel) return;
    settledRewards = giveRewardsAfterLevel;
    // The money and gems wait off the display for their flight. A life lost is no flight: the display follows it at
    // its next update.
    auto& record = core::PlayerRecord();
    // Takes the old settlement back, which is all zeros on the first call. After a loss that was
    // settled with lives at -1, a streak bought back returns that life here, and the new outcome
    // is written below.
    core::AddToRecord(record.Money, -settled.money);
    core::AddToRecord(record.Gem, -settled.gems);
    record.Life.Add(-settled.lives);

    const Settlement owed = Owed();
    // What is kept are the amounts the record answers with, not those owed, so that a later undo
    // reverses the same ones.
    settled = {.money = core::AddToRecord(record.Money, owed.money),
               .gems = core::AddToRecord(record.Gem, owed.gems),
               .lives = record.Life.Add(owed.lives),
               .costsALife = owed.costsALife};
}

std::int64_t StateTransitionInfo::MoneyTowardsTheLeague() const {
    // Without the settled money the count is the same before and after settling. A record of 1050
    // with 50 settled counts as 1000; a won main level of 41 at multiplier 1 then adds 41, not the
    // rounded 50.
    const std::int64_t before = core::PlayerRecord().Money.Amount() - settled.money;
    if (!levelLocalData || !levelLocalData->levelEndWinState) return before;
    const auto* main = dynamic_cast<const MainLevelLocalData*>(levelLocalData.get());
    return core::SaturatingAdd(
        before, main ? level_rewards::Multiplied(PlayersLevelMoney(*main), MoneyIndicator::CurrentMoneyMultiplier())
                     : BonusLevelMoney());
}

void StateTransitionInfo::GiveLevelEndRewards(bool animate) {
    SettleLevelEndRewards();
    // Settling comes first, so a second call can still correct the record although it shows
    // nothing. Without a level the exchange is not reached, and the one showing is not used up.
    if (!levelLocalData || std::exchange(rewardedAlreadyAfterLevel, true)) return;
    auto& record = core::PlayerRecord();
    record.Life.EqualizeFakeToReal();
    if (!animate) {
        record.Money.Reveal(settled.money);
        record.Gem.Reveal(settled.gems);
        return;
    }
    const auto money = static_cast<int>(settled.money), gems = static_cast<int>(settled.gems);
    if (settled.costsALife) Hud::ShowBrieflyOverLevel(Hud::HudButtons::LifeButton);
    if (!dynamic_cast<const MainLevelLocalData*>(levelLocalData.get())) {
        // The money is split into ten units: 250 flies as 25 each.
        CurrencyAnimator::ShowGrantedMoney(money, money / kBonusMoneyUnits, MiddleAtHeight(kBonusRewardHeight));
        CurrencyAnimator::ShowGrantedGem(gems, kBonusGemsPerUnit, MiddleAtHeight(kBonusRewardHeight));
    } else if (money > 0) {
        Hud::ShowBrieflyOverLevel(Hud::HudButtons::MoneyButton);
        CurrencyAnimator::ShowGrantedMoney(money, level_rewards::MoneyPerUnit(money),
                                           MiddleAtHeight(kMainRewardHeight));
    }
}

// The lines do not follow the order of the turns; the number in front gives a flag's place.
// loadNewLevel has no number because it is not a Flag.
std::string StateTransitionInfo::ToString() const {
    std::string text = "TopManagement.StateTransitionInfo\n";
    const auto addLine = [&text](fmt::format_string<const int&, std::string_view> line, const Flag& flag) {
        text += fmt::format(line, flag.Idx, TextOf(flag.flagON));
    };
    addLine("{0} popUpBonusLevelOffer : {1}\n", popUpBonusLevelOffer);
    addLine("{0} increaseStreak :  {1}\n", increaseStreak);
    addLine("{0} decreaseStreak : {1}\n", decreaseStreak);
    text += fmt::format(" loadNewLevel : {0}\n", TextOf(loadNewLevel));
    addLine("{0} initiateLeaderboard : {1}\n", initiateLeaderboard);
    addLine("{0} rateUsPopup : {1}\n", rateUsPopup);
    addLine("{0} dailyGift : {1}\n", dailyGift);
    addLine("{0} tutorialJustFinished : {1}\n", tutorialJustFinished);
    return text;
}

}  // namespace quorvex::flow
