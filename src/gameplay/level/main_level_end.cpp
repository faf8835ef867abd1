#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "flow/levels/level_loader.h"
#include "gameplay/level/main_level_controller.h"
#include "gameplay/stage/bg_scene_controller.h"
#include "gameplay/stage/main_level_world.h"
#include "level_ui/bottom/bottom_button_panel.h"
#include "level_ui/bottom/bottom_display_panel.h"
#include "level_ui/cards/bot_display_panel.h"
#include "level_ui/cards/middle_level_ui.h"
#include "level_ui/effects/tap_to_skip_button.h"
#include "level_ui/hud/hud.h"

namespace quorvex::gameplay {
namespace {

using flow::AudioManager;
using flow::HapticPreset;
using flow::HapticsController;

constexpr float kWinApplauseSeconds = 3;

}  // namespace

void MainLevelController::HandleWin() {
    if (!EndLevel(true)) return;
    parts.bgSceneController->WinState();
    HapticsController::PlayHapticPreset(HapticPreset::Success);
    AudioManager::PlayApplauseSound(kWinApplauseSeconds);
    AudioManager::PlayStgrWin();
}

void MainLevelController::HandleFail() {
    if (!EndLevel(false)) return;
    HapticsController::PlayHapticPreset(HapticPreset::HeavyImpact);
    AudioManager::PlayStgrLose();
    parts.mainLevelWorld->FadeBG();
    parts.bgSceneController->FailState();
}

bool MainLevelController::EndLevel(bool won) {
    if (std::exchange(ended, true)) return false;
    // An opponent may be in the middle of a move when a level is ended from outside.
    StopAllRoutines();
    LeaveWheel();

    totalPlayedDataForFirebaseEvent = flow::LevelLoader::TotalMainLevelsPlayed();
    flow::LevelLoader::MarkPlayedLastUnlockedLevel(attributes, !won);
    level->levelEndWinState = won;

    parts.bottomDisplayPanel->EnableLevelEndInfo(attributes->LevelEndInfo(), won);
    parts.botDisplayPanel->DisableBotDisplayPanel();
    parts.bottomButtonPanel->EnableDisablePanel(false);
    parts.bottomButtonPanel->EnableBoosterBar(false);
    parts.middleLevelUI->EnableDisableTapToSkipText(false);
    parts.tapToSkipButton->EnableDisable(false);
    level_ui::Hud::EnableHideSettingsButton(false);
    return true;
}

}  // namespace quorvex::gameplay
