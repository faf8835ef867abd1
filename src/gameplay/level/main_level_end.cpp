#include "core/back_press/back_press_manager.h"
#include "core/config/constants.h"
#include "core/localization/localization_manager.h"
#include "core/player/player_record.h"
#include "core/time/tarvel_timer.h"
#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "flow/levels/level_exits.h"
#include "flow/levels/level_loader.h"
#include "flow/state/post_level_flags.h"
#include "gameplay/board/my_board_controller_main.h"
#include "gameplay/level/main_level_controller.h"
#include "gameplay/seats/avatar_socket_contoller.h"
#include "gameplay/stage/bg_scene_controller.h"
#include "gameplay/stage/main_level_world.h"
#include "level_ui/bottom/bottom_button_panel.h"
#include "level_ui/bottom/bottom_display_panel.h"
#include "level_ui/cards/bot_display_panel.h"
#include "level_ui/cards/middle_level_ui.h"
#include "level_ui/effects/tap_to_skip_button.h"
#include "level_ui/hud/hud.h"
#include "level_ui/level_end/top_level_ui.h"
#include "menus/popups/pop_up_group.h"
#include "menus/streak/in_game_streak_bar_controller.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/adjust_controller.h"
#include "services/analytics/firebase_events_logger.h"

namespace quorvex::gameplay {
namespace {

using flow::AudioManager;
using flow::HapticPreset;
using flow::HapticsController;
using flow::LevelLoader;
using menus::PopUpGroup;
using menus::PopUpRespond;
using Streak = menus::StreakSystemController;

constexpr float kWinApplauseSeconds = 3, kPauseSeconds = 1, kCountDownSeconds = 2;
constexpr int kShortestStreakWorthKeeping = 4;

}  // namespace

// The first of a win, a loss and giving up decides the level, and what it is worth is the player's from that moment,
// whenever the game is closed or ended: everything after it only shows it.
bool MainLevelController::Decide(LevelOutcome outcome, int moneyStillToCome) {
    if (!decision.Decide(outcome)) return false;
    if (!HasStarted()) {  // Nothing was at stake.
        const int streak = Streak::CurrentStreakPointIdx();
        streakStep = {.from = streak, .to = streak};
        return true;
    }
    if (outcome != LevelOutcome::GivenUp) {
        totalPlayedDataForFirebaseEvent = LevelLoader::TotalMainLevelsPlayed();
        LevelLoader::MarkPlayedLastUnlockedLevel(attributes, outcome == LevelOutcome::Lost);
        level->levelEndWinState = outcome == LevelOutcome::Won;
        core::BackPressManager::OnBackPressUnhandled().Subscribe(*this, &MainLevelController::HeadHome);
    }
    SettleResult(outcome, moneyStillToCome);
    level_ui::Hud::EnableHideSettingsButton(false);
    return true;
}

void MainLevelController::SettleResult(LevelOutcome outcome, int moneyStillToCome) {
    const bool won = outcome == LevelOutcome::Won;
    levelResult = std::make_shared<flow::StateTransitionInfo>();
    levelResult->levelLocalData = level;
    levelResult->giveRewardsAfterLevel = won;
    levelResult->levelMoneyStillToCome = moneyStillToCome;
    levelResult->givenUp = outcome == LevelOutcome::GivenUp;
    // The streak comes first, because the point reached raises what the level pays.
    streakStep = won ? Streak::RaiseStreakPoint() : Streak::LowerStreakPoint();
    if (streakStep.firstTimeReward) streakStep.firstTimeReward->GrantPrizes();
    levelResult->SettleLevelEndRewards();
}

void MainLevelController::HandleWin() {
    if (!EndLevel(LevelOutcome::Won)) return;
    parts.bgSceneController->WinState();
    HapticsController::PlayHapticPreset(HapticPreset::Success);
    AudioManager::PlayApplauseSound(kWinApplauseSeconds);
    AudioManager::PlayStgrWin();
}

void MainLevelController::HandleFail() {
    if (!EndLevel(LevelOutcome::Lost)) return;
    HapticsController::PlayHapticPreset(HapticPreset::HeavyImpact);
    AudioManager::PlayStgrLose();
    parts.mainLevelWorld->FadeBG();
    parts.bgSceneController->FailState();
}

// A full guess decides the level here; the move that opens the last cells decided it when it was made, and has paid
// all that it was to pay by now.
bool MainLevelController::EndLevel(LevelOutcome outcome) {
    Decide(outcome);
    if (!decision.Is(outcome) || std::exchange(endBegun, true)) return false;
    levelResult->levelMoneyStillToCome = 0;
    // An opponent may be in the middle of a move when a level is ended from outside.
    StopAllRoutines();
    LeaveWheel();

    const bool won = outcome == LevelOutcome::Won;
    parts.bottomDisplayPanel->EnableLevelEndInfo(attributes->LevelEndInfo(), won);
    parts.botDisplayPanel->DisableBotDisplayPanel();
    parts.bottomButtonPanel->EnableDisablePanel(false);
    parts.bottomButtonPanel->EnableBoosterBar(false);
    parts.middleLevelUI->EnableDisableTapToSkipText(false);
    parts.tapToSkipButton->EnableDisable(false);
    level_ui::Hud::EnableHideSettingsButton(false);
    StartRoutine(LevelEndCoroutine(won));
    return true;
}

// Giving up is the third way to decide a level. It stops the opponents and the turn, and a move still under way ends
// nothing. Leaving a level that is lost already costs nothing more than the loss did.
std::optional<menus::StreakStep> MainLevelController::GiveUp() {
    if (decision.Is(LevelOutcome::Lost)) return streakStep;
    if (!Decide(LevelOutcome::GivenUp)) return std::nullopt;
    StopAllRoutines();
    LeaveWheel();
    bus.step = TurnStep::Ended;
    events.EnsureCancellationOfSomeEventOnLevelFinish();
    return streakStep;
}

Task<> MainLevelController::LevelEndCoroutine(bool win) {
    co_await WaitForSeconds(kPauseSeconds);
    // The bar listens to the streak only once it has been active. It is still out of sight.
    parts.inGameStreakBarController->SetActive(true);
    co_await WaitWhile([this] { return parts.boardController->BoardIsAnimating(); });
    co_await WaitForSeconds(kPauseSeconds);

    // The opponents play on behind the quit dialog. Giving up there must not cost the streak a second time.
    co_await WaitWhile(PopUpGroup::PopUpPageON);

    if (!win) co_await OfferToKeepStreak();

    const Promise<bool> adFinished;
    services::MyAdManager::ShowInterstitial(services::InterstitialAdType::main_level_end, adFinished);
    co_await adFinished;

    parts.avatarSocketContoller->ShowBotAvatars(false);
    parts.inGameStreakBarController->Init(streakStep);
    co_await parts.inGameStreakBarController->EnableDisableStreakBar(
        true, parts.mainLevelWorld->GetScreenPosOfLevelEndTopUILayerReference());
    parts.topLevelUI->PerchOn(parts.inGameStreakBarController->GetNode());
    co_await ShowStreakStep();
    endShown = true;
    if (homeward) {
        events.QuitLevelEvent.Raise();
    } else if (!leaving) {
        ShowContinue();
    }
}

Task<> MainLevelController::OfferToKeepStreak() {
    const int streak = streakStep.from;
    if (streak < kShortestStreakWorthKeeping) co_return;
    const Promise<PopUpRespond> answer;
    PopUpGroup::ShowNoStreakDecreaseOfferPopup().Raise(streak, level->Player().CurrentMoney(), answer);
    co_await WaitWhile([&answer] { return PopUpGroup::PopUpPageON() && !answer.IsResolved(); });
    if (answer.Peek() == PopUpRespond::Yes) KeepStreak();
}

// Bought back: the loss is undone in the same frame as the payment, and the level pays as if it were won.
void MainLevelController::KeepStreak() {
    core::PlayerRecord().SetCurrentStreakPointIdx(streakStep.from);
    streakStep.to = streakStep.from;
    levelResult->giveRewardsAfterLevel = true;
    levelResult->SettleLevelEndRewards();
}

Task<> MainLevelController::ShowStreakStep() {
    if (level->levelEndWinState) {
        const Promise<PopUpRespond> shown;
        Streak::IncreaseStreakPoint().Raise(true, streakStep, shown);
        co_await shown;
    } else if (!levelResult->giveRewardsAfterLevel) {
        Streak::DecreaseStreakPoint().Raise(true, streakStep);
        const auto money = static_cast<float>(level->Player().CurrentMoney());
        co_await tween::Value(*this, money, 0, kCountDownSeconds, [this](float left) {
            level->Player().SetMoney(static_cast<int>(left));
            bus.UpdateScoreText(false, level->Player());
        });
    }
}

void MainLevelController::ShowContinue() {
    parts.bottomButtonPanel->EnableDisablePanel(true);
    bus.EnableBottomBigGreenButton(true, core::LocalizationManager::Text(core::LocalizationContents::CONTINUE),
                                   [this] { Continue(); });
    parts.bottomButtonPanel->SetBottomDescriptionText({});
}

void MainLevelController::Continue() {
    if (leaving) return;
    AudioManager::PlayGenericButtonSound();
    events.QuitLevelEvent.Raise();
}

// The back key never leads into another level. At a level's end it leads home, as soon as the end has shown the
// streak's step and its prize.
void MainLevelController::HeadHome() {
    if (leaving) return;
    homeward = true;
    if (endShown) events.QuitLevelEvent.Raise();
}

void MainLevelController::HandleQuitLevel() {
    if (!std::exchange(leaving, true)) StartTask(QuitLevel());
}

void MainLevelController::ReportLevelComplete() const {
    services::AdjustController::TrackLevelCompleteAdjustEvent(
        LevelLoader::TotalMainLevelsPlayed(), static_cast<float>(core::TarvelTimer::Instance().SecondsPast()),
        static_cast<float>(core::Constants::DURATION_REQUIRED_PER_LEVEL()));
    services::FirebaseEventsLogger::LogCompleteMainLevelFirebaseEvent(
        level->levelEndWinState, totalPlayedDataForFirebaseEvent, attributes->LevelID(),
        level->GetLevelDuration(App().clock.UtcNow()), level->Player().CurrentMoney(), playerLikedTheLevel,
        attributes->DifficultyTier());
}

Task<> MainLevelController::QuitLevel() {
    core::TarvelTimer::Instance().StopTimer();
    ReportLevelComplete();

    const auto info = levelResult;
    info->loadNewLevel = true;

    // A bonus level that is due is offered here whichever way the player asked to leave. The back key never leads into
    // another level: from the offer, or before it, it leads home.
    const bool bonusDue = level->levelEndWinState && LevelLoader::TimeToPlayBonus();
    const PopUpRespond answer = bonusDue ? co_await flow::AskForBonusLevel() : PopUpRespond::Null;
    const bool home = homeward || answer == PopUpRespond::None;

    if (answer == PopUpRespond::Yes) {
        flow::LeaveForBonusLevel(info);
    } else if (home || parts.inGameStreakBarController->GetRewardForThislevel()) {
        engine::StartTask(App().lifetime, flow::LeaveForMainMenu(info));
    } else {
        flow::LeaveForNextMainLevel(info);
    }
}

}  // namespace quorvex::gameplay
