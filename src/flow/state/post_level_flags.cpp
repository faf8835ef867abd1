/*
 * Runs what the menu shows after a change of state. PrepareFlags decides which flags are on,
 * ExecuteFlags walks them in the order of FlagsList and waits out open popups between them, and
 * SettleUnfinishedFlags brings the displays up to date when that walk was cut short. The shared
 * StateTransitionInfo carries both the flags and the level's reward. It shows the reward only
 * once, so a step that has given it early leaves nothing for the end of the walk.
 */
#include "flow/state/post_level_flags.h"

#include "core/config/constants.h"
#include "core/player/player_data.h"
#include "flow/game_manager.h"
#include "flow/levels/level_loader.h"
#include "level_ui/hud/currency_animator.h"
#include "menus/daily_gift/daily_gift_controller.h"
#include "menus/home/main_page.h"
#include "menus/pages/tab_group.h"
#include "menus/popups/pop_up_group.h"
#include "menus/streak/streak_system_controller.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/my_nakama_manager.h"
#include "services/notifications/my_notification_manager.h"

namespace quorvex::flow {
namespace {

using menus::MainPage;
using menus::PopUpGroup;
using online::MyNakamaManager;
using services::MyNotificationManager;

constexpr std::string_view kRateUsShowedKey = "rate_us_showed";
constexpr float kSettleSeconds = 0.5f;

// The money counted includes what a level just won pays, whether or not that has been settled into
// the record yet.
bool IsLeagueDue(const StateTransitionInfo& info) {
    return info.MoneyTowardsTheLeague() >= core::Constants::INITIATE_LEADERBOARD_MONEY_THRESHOLD() &&
           !MyNakamaManager::IsLeaderBoardActive();
}

/// Play does not wait for the last prompts. One that a quick player has outrun comes at the next visit to the menu.
bool IsStillInMenu() {
    return GameManager::CurrentState() == GameStates::MainMenu;
}

void LoadNextLevelAhead() {
    if (MainPage::AutoLoadLevel()) MainPage::LoadLastUnlockedMainLevel();
}

/// Accepting leaves the menu, and the flags that are still to come are dropped.
Task<> OfferBonusLevel(TransitionInfoPtr info) {
    // Any answer but Yes counts as a refusal, the None of the back key included.
    if (co_await AskForBonusLevel() != menus::PopUpRespond::Yes) co_return LoadNextLevelAhead();
    GameManager::ChangeState(GameStates::BonusLevel);
    LevelLoader::LoadNewBonusLevel();
    // ExecuteFlags reads flagON afresh at each turn, so turning the flags off here makes it pass
    // over the rest.
    info->StopFlagging();
}

Task<> StartLeague(TransitionInfoPtr info) {
    // The player enters the league showing this level's money.
    info->GiveLevelEndRewards(false);
    // The callback fulfils this promise, so the flags behind the league wait until the league
    // button has reported back.
    const Promise<bool> introduced;
    menus::TabGroup::InitiateLeaderboardButton([introduced] { introduced(true); });
    MyNakamaManager::ActivateLeagueAfter25000();
    co_await introduced;
}

Task<> AskForRating() {
    // The key is written only after the popup has closed. A prompt skipped because the player had
    // left the menu stays unmarked and can come again.
    if (!IsStillInMenu() || App().preferences.HasKey(kRateUsShowedKey)) co_return;
    PopUpGroup::ShowRateusPopup().Raise();
    co_await WaitWhile(PopUpGroup::PopUpPageON);
    App().preferences.SetInt(kRateUsShowedKey, 1);
}

// Flags are told apart by address, so `flag` must point into this same `info`.
// tutorialJustFinished and increaseStreak have no branch: they take their turn and pass it on.
Task<> ExecuteFlag(const StateTransitionInfo::Flag* flag, TransitionInfoPtr info) {
    if (flag == &info->popUpBonusLevelOffer) {
        co_await OfferBonusLevel(info);
    } else if (flag == &info->decreaseStreak) {
        menus::StreakSystemController::DecreaseStreakPoint().Raise(true, info->loweredStreak);
    } else if (flag == &info->initiateLeaderboard) {
        co_await StartLeague(info);
    } else if (flag == &info->dailyGift) {
        PopUpGroup::ShowDailyGiftPopup().Raise();
        co_await WaitWhile(PopUpGroup::PopUpPageON);
    } else if (flag == &info->rateUsPopup) {
        co_await AskForRating();
    }
}

}  // namespace

void PrepareFlags(GameStates fromState, StateTransitionInfo& info) {
    info.initiateLeaderboard.flagON = IsLeagueDue(info);
    info.dailyGift.flagON = menus::DailyGiftController::CheckDailyGift();
    // After any state but a level, rateUsPopup keeps the value it came with.
    if (IsLevel(fromState)) info.rateUsPopup.flagON = LevelLoader::TimeToShowRateUs();
}

Task<> ExecuteFlags(GameStates fromState, TransitionInfoPtr info) {
    co_await WaitForSeconds(kSettleSeconds);
    // While a bonus offer is pending the load is left to OfferBonusLevel, which starts it only
    // once the offer is turned down.
    if (info->loadNewLevel && !info->popUpBonusLevelOffer.flagON) LoadNextLevelAhead();
    if (IsStillInMenu() && MyNotificationManager::IsItTimeToAskForNotificationConnset()) {
        MyNotificationManager::RequestPermissionAndScheduleNotifications();
    }

    for (const auto* flag : info->FlagsList()) {
        co_await WaitWhile(PopUpGroup::PopUpPageON);
        if (!flag->flagON) continue;
        co_await ExecuteFlag(flag, info);
        // The turn passes only when the step is over, so a later flag does not become executable
        // while this one is still showing.
        info->ShiftNextFlag();
    }

    info->GiveLevelEndRewards(true);
    // All that the level's end had to show has been shown, and a prize whose flight never came shows now.
    if (IsStillInMenu()) level_ui::CurrencyAnimator::CatchUpCounters();
    if (IsLevel(fromState)) online::NakamaManager::CompareUserAccountMetadata();
}

void SettleUnfinishedFlags(StateTransitionInfo& info) {
    // decreaseStreak has place 3. A rank up to 3 means its turn has not been passed yet, so the
    // fall is raised here; from 4 on ExecuteFlags has shown it already and it must not come twice.
    if (info.decreaseStreak.flagON && info.IdxRank() <= info.decreaseStreak.Idx) {
        menus::StreakSystemController::DecreaseStreakPoint().Raise(false, info.loweredStreak);
    }
    info.GiveLevelEndRewards(false);
}

Task<menus::PopUpRespond> AskForBonusLevel() {
    co_await WaitWhile(PopUpGroup::PopUpPageON);
    const Promise<menus::PopUpRespond> answer;
    PopUpGroup::ShowBonusLevelPopup().Raise(answer);
    co_await WaitWhile(PopUpGroup::PopUpPageON);
    // The popup can close without having answered. The promise is then still empty, and that
    // counts as No.
    co_return answer.Peek().value_or(menus::PopUpRespond::No);
}

}  // namespace quorvex::flow
