/*
 * Leads a bonus level through its phases and settles how it ends. Letter keys are counted here,
 * and a full count raises the event of the next phase; the timer can raise the same events when
 * time runs out. Winning, losing and giving up all pass through Decide, which accepts one outcome
 * and prepares the result before WinEvent or FailEvent goes out. The local data is shared with
 * that result, so both outlast the scene.
 */
#include "gameplay/bonus/bonus_level_controller.h"

#include "core/localization/localization_manager.h"
#include "core/player/player_identity_data.h"
#include "flow/camera/camera_size_fitter.h"
#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "flow/levels/level_exits.h"
#include "flow/levels/level_manager.h"
#include "flow/state/state_transition_info.h"
#include "gameplay/bonus/my_board_controller_bonus.h"
#include "gameplay/level/log_key.h"
#include "gameplay/level/tween_accelerate_manager.h"
#include "gameplay/stage/bg_scene_controller.h"
#include "level_ui/bonus/my_keyboard_controller_bonus.h"
#include "level_ui/hud/hud.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::gameplay {
namespace {

using core::KeyboardMode;
using flow::AudioManager;
using flow::HapticPreset;
using flow::HapticsController;
using level_ui::Hud;

constexpr float kWinApplauseSeconds = 3, kLoseFadeSeconds = 1;

void HandleGuessResult(bool correct) {
    LogWarning("===> VowelLetterOpenedEvent guess result is {0}", correct ? "True" : "False");
    if (correct) return BonusLevelController::CompleteLevel();
    AudioManager::PlayLetterFailSound();
    // A wrong guess decides nothing. The level stays in play, and the player may guess again until
    // the timer fails it.
    HapticsController::PlayHapticPreset(HapticPreset::MediumImpact);
}

}  // namespace

void BonusLevelController::CompleteLevel() {
    // Find may give null, so a call outside a bonus level does nothing. Decide comes before the
    // event, so that listeners already find the result and the streak settled.
    if (auto* controller = Find(); controller && controller->IsInPlay() && controller->Decide(LevelOutcome::Won)) {
        controller->events.WinEvent.Raise();
    }
}

void BonusLevelController::FailLevel() {
    if (auto* controller = Find(); controller && controller->IsInPlay() && controller->Decide(LevelOutcome::Lost)) {
        controller->events.FailEvent.Raise({});
    }
}

const MyBoardController_Bonus& BonusLevelController::BoardController() const {
    return *parts.boardController;
}

void BonusLevelController::OnStart() {
    // Subscribing comes first, because InitLevel raises an event that this controller listens to
    // as well. Doing it in OnStart puts the controller behind the pieces that subscribe in
    // OnCreate.
    SetEvents();
    InitLevel();
}

void BonusLevelController::SetEvents() {
    App().screen.resized.Subscribe(*this, &BonusLevelController::FitToScreen);
    events.BonusLevelInitEvent.Subscribe(*this, [] { LogWarning("===> MainLevelInitEvent"); });
    // Listens ahead of the handler below, so a key is logged before anything it sets off.
    events.KeyboardButtonPressedEvent.Subscribe(*this, LogKey);
    events.KeyboardButtonPressedEvent.Subscribe(
        *this, [this](core::LetterObj key, KeyboardMode mode, core::ButtonType) { HandleKeyboardButton(key, mode); });
    events.ChooseVowelModeEvent.Subscribe(*this, &BonusLevelController::HandleChooseVowelMode);
    events.GuessModeEvent.Subscribe(*this, &BonusLevelController::HandleGuessMode);
    events.GuessCheckResult.Subscribe(*this, HandleGuessResult);
    events.WinEvent.Subscribe(*this, &BonusLevelController::HandleWin);
    events.FailEvent.Subscribe(*this, &BonusLevelController::HandleFail);
}

void BonusLevelController::InitLevel() {
    FitToScreen();
    // A retry follows a level that had taken the menu button away.
    Hud::EnableHideSettingsButton(true);
    attributes = flow::LevelManager::Instance().CurrentBonusLevel();
    // With no bonus level to play the attributes stay null. HasStarted then remains false, no init
    // event goes out and the timer never starts.
    if (!attributes) return;

    parts.avatar->SetAvatar(Avatar::Look::OfPlayer(), core::PlayerIdentityData::PlayerNameLocal());
    parts.avatar->PlaceAvatarIntoSocket(parts.seat, true);
    level->InitLocalData(App().clock.UtcNow());
    level->Init(attributes->QuoteLetterArray(), attributes->Answer());
    level->InitKeyboardData(core::LanguageSetSO(attributes->Language()).Letters);
    // The main level before may have been left in the middle of a skipped move.
    TweenAccelerateManager::ResetTimescale();
    // Raised last, since listeners read the letters and keyboard data filled above, and the timer
    // starts its first session on it.
    events.BonusLevelInitEvent.Raise(*attributes, *level);
}

void BonusLevelController::FitToScreen() const {
    parts.cameraSizeFitter->Adjust();
}

// A key counts only when its letter type fits the keyboard's mode; other keys change nothing. The
// count rises for each choice, whether or not the quote has the letter: with three consonants
// allowed, the third brings on the vowels even if none was found.
void BonusLevelController::HandleKeyboardButton(core::LetterObj key, KeyboardMode mode) {
    const bool consonant = mode == KeyboardMode::ConsonantInput && key.letterType == core::LetterType::Consonant;
    const bool vowel = mode == KeyboardMode::VowelInput && key.letterType == core::LetterType::Vowel;
    if (!consonant && !vowel) return;

    level->CacheSelectedLetter(key.letter);
    level->CheckLetterInQuote(key.letter);
    if (consonant && ++level->selectedConsonantCount >= attributes->numberOfConsonantSelection) {
        events.ChooseVowelModeEvent.Raise();
    } else if (vowel && ++level->selectedVowelCount >= attributes->numberOfVowelSelections) {
        events.GuessModeEvent.Raise();
    }
}

// The timer can bring this phase on early, so the consonants may be fewer than the level allows.
// The same holds for vowels when the guess begins.
void BonusLevelController::HandleChooseVowelMode() const {
    parts.keyboardController->SetKeyboardMode(KeyboardMode::VowelInput);
}

void BonusLevelController::HandleGuessMode() const {
    parts.keyboardController->SetKeyboardMode(KeyboardMode::TextInput);
    parts.boardController->ClearBoard(true);
    parts.boardController->SwitchToTextMode();
}

// Only giving up costs the streak. A level that never started had nothing at stake.
bool BonusLevelController::Decide(LevelOutcome outcome) {
    // A second outcome stops here, so neither the streak nor the rewards are settled twice.
    if (!decision.Decide(outcome)) return false;
    const bool givenUp = outcome == LevelOutcome::GivenUp;
    const int streak = menus::StreakSystemController::CurrentStreakPointIdx();
    streakFall = givenUp && HasStarted() ? menus::StreakSystemController::LowerStreakPoint()
                                         : menus::StreakStep{.from = streak, .to = streak};
    // A level that never started is still decided, but it gets no result.
    if (!HasStarted()) return true;

    level->levelEndWinState = outcome == LevelOutcome::Won;
    result = std::make_shared<flow::StateTransitionInfo>();
    result->levelLocalData = level;
    result->givenUp = givenUp;
    // Settled only after the level, its win state and the giving up are in the result.
    result->SettleLevelEndRewards();
    // Quitting now would only cost a life and the prize.
    Hud::EnableHideSettingsButton(false);
    return true;
}

// A lost bonus level has cost nothing, and leaving it costs nothing more.
std::optional<menus::StreakStep> BonusLevelController::GiveUp() {
    // A lost level skips Decide and answers the stored step, whose ends are equal. A level already
    // won or given up makes Decide return false, so the answer is none.
    if (!decision.Is(LevelOutcome::Lost) && !Decide(LevelOutcome::GivenUp)) return std::nullopt;
    return streakFall;
}

void BonusLevelController::HandleWin() const {
    LogWarning("===> WinEvent");
    AudioManager::PlayApplauseSound(kWinApplauseSeconds);
    AudioManager::PlayStgrWin();
    HapticsController::PlayHapticPreset(HapticPreset::Success);
    parts.bgSceneController->WinState();
}

void BonusLevelController::HandleFail() const {
    LogWarning("===> FailEvent");
    AudioManager::PlayStgrLose();
    // The image is switched on before its fade, as it starts out inactive and transparent.
    parts.loseStateBgImage->SetActive(true);
    tween::Fade(*parts.loseStateBgImage, 1, kLoseFadeSeconds);
    parts.bgSceneController->FailState();
    parts.avatar->ChangeBrightnessOfAvatarEffects(0);
    HapticsController::PlayHapticPreset(HapticPreset::HeavyImpact);
}

}  // namespace quorvex::gameplay
