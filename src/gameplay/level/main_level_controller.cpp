/*
 * Conducts a main level by answering its events with further events. Starting subscribes the
 * handlers, fills the level's data and bus, and raises MainLevelInitEvent for the components.
 * After that a wheel result or a guess leads to the next round, the next player, a win or a loss,
 * and a round that belongs to an opponent is played by a coroutine. `atWheel` remembers whether
 * the wheel's scenery is up, so that whichever handler comes first takes it down. When the scene
 * ends, the play-time counter is stopped and rewards still outstanding are given.
 */
#include "gameplay/level/main_level_controller.h"

#include "core/localization/localization_manager.h"
#include "core/time/tarvel_timer.h"
#include "core/ui/top_layer_notch_adjust.h"
#include "flow/camera/camera_size_fitter.h"
#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "flow/game_manager.h"
#include "flow/levels/level_manager.h"
#include "flow/state/state_transition_info.h"
#include "gameplay/board/my_board_controller_main.h"
#include "gameplay/level/tween_accelerate_manager.h"
#include "gameplay/opponents/bot_round.h"
#include "gameplay/stage/bg_scene_controller.h"
#include "gameplay/stage/main_level_world.h"
#include "level_ui/bottom/bottom_button_panel.h"
#include "level_ui/cards/player_display_panel.h"
#include "level_ui/effects/tap_to_skip_button.h"
#include "level_ui/hud/hud.h"
#include "level_ui/keyboard/my_keyboard_controller_main.h"
#include "level_ui/level_end/top_level_ui.h"
#include "menus/popups/pop_up_group.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::gameplay {
namespace {

using flow::AudioManager;
using flow::HapticPreset;
using flow::HapticsController;
using level_ui::Hud;
using enum BGSceneController::BG_Modes;

constexpr int kApplauseFrom = 4500, kBigPrizeFrom = 50000;
constexpr int kTestLetterScore = 1000;

// Null outside a main level, before the level has started and once it is decided, so CompleteLevel
// and FailLevel raise nothing in those cases.
MainLevelController* UndecidedLevel() {
    MainLevelController* controller = MainLevelController::Find();
    return controller && controller->HasStarted() && !controller->Decision().IsDecided() ? controller : nullptr;
}

}  // namespace

void MainLevelController::CompleteLevel() {
    if (auto* controller = UndecidedLevel()) controller->events.WinEvent.Raise();
}

void MainLevelController::FailLevel() {
    if (auto* controller = UndecidedLevel()) controller->events.FailEvent.Raise();
}

void MainLevelController::OpenTestLetter() {
    // Only between moves, so that the test letter cannot run into a move that is still playing
    // out.
    if (bus.step != TurnStep::ChooseAction) return;
    const Letter letter = level->GetRandomCorrectUnselectedConsonant(true, App().dice);
    const auto result = parts.boardController->CheckConsonantInQuote(letter, kTestLetterScore);
    events.DisplayConsonantCheckResult.Raise(result);
    StartRoutine(parts.boardController->ShowResultOfSelectedLetters(result));
}

void MainLevelController::OnInstanceCreate() {
    App().screen.resized.Subscribe(*this, &MainLevelController::FitToScreen);
    menus::PopUpGroup::PopupPopped().Subscribe(*this, &MainLevelController::HandlePopupPopped);
}

// The components subscribed when they were created, so these handlers run after all of theirs.
void MainLevelController::OnStart() {
    // The handlers come first because InitLevel raises MainLevelInitEvent, and whatever a listener
    // raises in answer should already find them.
    SetEvents();
    InitLevel();
}

void MainLevelController::SetEvents() {
    events.NextRoundEvent.Subscribe(*this, &MainLevelController::HandleNextRound);
    events.SpinButtonPressedEvent.Subscribe(*this, &MainLevelController::HandleSpinPressed);
    events.PlayerSlotWheelDisplayResultEvent.Subscribe(*this, &MainLevelController::HandleWheelResultShown);
    events.PlayerSlotWheelResultActionEvent.Subscribe(*this, &MainLevelController::HandleWheelResultAction);
    events.GuessCheckResult.Subscribe(*this, &MainLevelController::HandleGuessResult);
    events.NextPlayerEvent.Subscribe(*this, &MainLevelController::HandleTurnPassed);
    events.WinEvent.Subscribe(*this, &MainLevelController::HandleWin);
    events.FailEvent.Subscribe(*this, &MainLevelController::HandleFail);
    events.PlayerLikeReactionEvent.Subscribe(*this, &MainLevelController::HandlePlayerLike);
    events.TimeIsUpEvent.Subscribe(*this, &MainLevelController::HandleTimeIsUp);
    events.HammerBoosterUsedEvent.Subscribe(*this, &MainLevelController::HandleHammerUsed);
    events.RegisterSelectedLetterEvent.Subscribe(*this, &MainLevelController::HandleSelectedLetter);
    events.QuitLevelEvent.Subscribe(*this, &MainLevelController::HandleQuitLevel);
}

void MainLevelController::InitLevel() {
    FitToScreen();
    attributes = flow::LevelManager::Instance().CurrentMainLevel();
    if (!attributes) {
        LogError("Main level attributes are null");
        // `attributes` stays null, so HasStarted is false, and in this step the bus accepts
        // neither keys nor boosters.
        bus.step = TurnStep::Ended;
        return;
    }

    // The level's data and the calls on the bus have to be in place before MainLevelInitEvent,
    // since its listeners are handed both.
    level->Init(attributes->QuoteLetterArray(), core::LocalizationManager::LetterPoolForBots(), attributes->Answer());
    level->InitKeyboardData(core::LanguageSetSO(attributes->Language()).Letters);
    bus.DecideLevel = WhileAlive(*this, [this](LevelOutcome outcome, int money) { Decide(outcome, money); });
    bus.Outcome = [this] { return decision.Outcome(); };
    // The last level may have been left in the middle of a skipped move.
    TweenAccelerateManager::ResetTimescale();
    events.MainLevelInitEvent.Raise(*attributes, *level, bus);

    core::TarvelTimer::Instance().StartTimer();
    Hud::EnableHideSettingsButton(true);
}

void MainLevelController::FitToScreen() const {
    parts.topLevelUI->AdjustRect(core::TopLayerNotchAdjust::SafeDistanceFromTopAfterBannerAndNotch());
    parts.cameraSizeFitter->Adjust();
}

void MainLevelController::HandleNextRound() {
    TweenAccelerateManager::ResetTimescale();
    // An opponent's round leaves the skip button as HandleTurnPassed set it; only the player's own
    // round switches it off.
    if (Bot* bot = level->CurrentBot()) {
        StartRoutine(BotRoundCoroutine({*bot, *level, events, bus, parts}));
    } else {
        parts.tapToSkipButton->EnableDisable(false);
    }
    HideBoosterTutorial();
    // A spin that was saved from a bad slot comes straight here.
    LeaveWheel();
}

// LeaveWheel undoes the background, the banner and the settings button. The skip button goes off
// separately, on a money slot or at the player's next round.
void MainLevelController::HandleSpinPressed(bool lucky) {
    atWheel = true;
    parts.bgSceneController->ChangeBG(lucky ? LuckySlotWheel : Slotwheel);
    services::MyAdManager::Instance()->HideBanner();
    Hud::EnableHideSettingsButton(false);
    parts.tapToSkipButton->EnableDisable(true, {}, true);
}

void MainLevelController::LeaveWheel() {
    // The exchange reads and clears the flag in one step, so a second call does nothing. After a
    // money slot the wheel is left at once, and the call in the next HandleNextRound finds the
    // flag down.
    if (!std::exchange(atWheel, false)) return;
    parts.bgSceneController->ChangeBG(Gameplay);
    services::MyAdManager::Instance()->ShowBanner();
    Hud::EnableHideSettingsButton(true);
}

void MainLevelController::HandleWheelResultShown(const SlotWheelUnit& slot) const {
    if (!slot.IsMoney()) return;
    parts.mainLevelWorld->EmitMoney(slot.m_money);
    // The higher threshold is tested first because a large prize passes both: 60000 plays the big
    // prize sound, 5000 the applause and 4000 neither.
    if (slot.m_money >= kBigPrizeFrom) {
        AudioManager::PlayStgrWheel_Big_Prize();
    } else if (slot.m_money >= kApplauseFrom) {
        AudioManager::PlayApplauseSound(1);
    }
    HapticsController::PlayHapticPreset(HapticPreset::Selection);
}

void MainLevelController::HandleWheelResultAction(const SlotWheelUnit& slot) {
    LeaveWheel();
    // Money keeps the turn with the player, so NextPlayerEvent is not raised. Every other slot
    // that gets here passes the turn, and BANKRUPT first empties the player's money.
    if (slot.IsMoney()) {
        parts.tapToSkipButton->EnableDisable(false);
        return;
    }
    if (slot.type == SlotWheelUnitType::BANKRUPT) {
        level->Player().SetMoney(0);
        bus.UpdateScoreText(true, level->Player());
    }
    events.NextPlayerEvent.Raise();
}

void MainLevelController::HandleGuessResult(const GuessCheckResult& result) {
    // An opponent's correct guess loses the level for the player, and a wrong one just passes the
    // turn on.
    if (!level->IsPlayersTurn()) {
        (result.correct ? events.FailEvent : events.NextPlayerEvent).Raise();
    } else if (result.correct) {
        events.WinEvent.Raise();
    } else {
        HandleWrongGuess(result.secondChanceHintUsed);
    }
}

void MainLevelController::HandleWrongGuess(bool secondChance) {
    AudioManager::PlayLetterFailSound();
    HapticsController::PlayHapticPreset(HapticPreset::Failure);
    if (secondChance) {
        // The booster is spent here, so the flag is cleared before the next round can see it as
        // still armed.
        bus.SecondChanceBoosterUsed = false;
        HideBoosterTutorial();
    }
    // The turn moves on only when the animation has ended. `secondChance` is captured by value
    // because the flag on the bus is down by then. With it the player starts a new round; without
    // it the next contestant is up.
    parts.playerDisplayPanel->IncorrectGuessAnim(WhileAlive(*this, [this, secondChance] {
        secondChance ? events.NextRoundEvent.Raise(level->Player()) : events.NextPlayerEvent.Raise();
    }));
}

void MainLevelController::HandleTurnPassed() const {
    AudioManager::PlayNextOpponentSound();
    // The button is on only while an opponent plays, as there is nothing to skip while the player
    // is choosing.
    parts.tapToSkipButton->EnableDisable(!level->IsPlayersTurn());
}

void MainLevelController::HandleTimeIsUp() const {
    AudioManager::PlayLetterFailSound();
}

void MainLevelController::HandlePopupPopped(bool open) const {
    // While a pop-up is open the skip button takes no taps, so answering the pop-up cannot skip a
    // move as well.
    parts.tapToSkipButton->ActivateDeactivateRaycast(!open);
}

void MainLevelController::HandleHammerUsed() const {
    events.PauseTimerEvent.Raise(false);
    parts.bottomButtonPanel->ExtendPanel(false, true, false);
    parts.keyboardController->EnableKeyboard(false);
}

// A level that has been decided, by its end or by giving up, has settled what it costs. Closing the game in one that
// is not leaves it unplayed and the streak as it was, but costs the life that giving it up would.
void MainLevelController::OnApplicationQuit() {
    // The state is checked too, so that closing the game from another state costs nothing here.
    if (decision.IsDecided() || flow::GameManager::CurrentState() != flow::GameStates::MainLevel) return;
    flow::StateTransitionInfo quitting;
    quitting.levelLocalData = level;
    quitting.givenUp = true;
    quitting.GiveLevelEndRewards(false);
    if (!Hud::UnlimitedLife()) LogWarning("-1 LIFE FOR QUITTING");
}

// Every way out of a level ends its scene: the level's end, the quit dialog, closing the game. The play-time counter
// may live longer than the level, in the menu, and must not count the menu's time. A level given up never reaches the
// level's own way out, and its counters catch up here.
void MainLevelController::OnDestroy() {
    // Find is used because the timer may be gone already when the game closes. HasStarted matches
    // InitLevel, which starts the timer only when there was a level to play.
    if (auto* timer = core::TarvelTimer::Find(); timer && HasStarted()) timer->StopTimer();
    if (levelResult && !leaving) levelResult->GiveLevelEndRewards(false);
}

}  // namespace quorvex::gameplay
