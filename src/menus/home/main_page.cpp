#include "menus/home/main_page.h"

#include "core/localization/localization_manager.h"
#include "core/player/player_data.h"
#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "flow/levels/find_level.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "level_ui/hud/hud.h"
#include "menus/home/play_button.h"
#include "menus/pages/tab_page.h"
#include "menus/popups/pop_up_group.h"
#include "online/gateway/nakama_manager.h"

namespace quorvex::menus {
namespace {

using flow::GameManager;
using flow::GameStates;
using flow::LevelLoader;
using flow::LevelManager;
using level_ui::Hud;

constexpr int kHardestNormalTier = 2;

struct Options {
    bool autoLoadLevel = true;
};

/// Null when the tester has asked for none, or for one that does not exist.
const flow::LevelAttributes* TestLevel() {
    const auto& test = GameManager::TestParameters();
    if (!test.TestMode || test.testLevelAttributesID.empty()) return nullptr;
    const auto* level = flow::FindLevel(test.testLevelAttributesID);
    if (!level) LogError("Wrong testLevelAttributesID{}", test.testLevelAttributesID);
    return level;
}

/// The level that a tester has asked for, or else the player's next.
flow::LevelLoad LoadNextLevel() {
    if (const auto* level = TestLevel()) {
        LevelManager::Instance().SetCurrentLevel(level);
        return LevelLoader::LoadLevel();
    }
    return LevelLoader::LoadNewMainLevel();
}

bool HasLifeToPlay() {
    return Hud::UnlimitedLife() || core::PlayerData::EncryptedDataContainerInstance().Life.Amount() > 0;
}

}  // namespace

bool MainPage::AutoLoadLevel() {
    return Slot<Options>().autoLoadLevel;
}

void MainPage::SetAutoLoadLevel(bool on) {
    Slot<Options>().autoLoadLevel = on;
}

std::optional<SceneOperation> MainPage::LoadLastUnlockedMainLevel() {
    if (GameManager::CurrentState() != GameStates::MainMenu) return {};
    LogInfo("Loading last unlocked main level");
    MainPage& page = *Instance();
    page.DropHeldLevel();
    const auto [operation, tier] = LoadNextLevel();
    operation.AllowActivation(false);
    page.asyncLevelLoad = {operation, LevelManager::Instance().CurrentMainLevel() != nullptr};
    using enum PlayButton::PlayButtonType;
    page.parts.playButton->SetCurrentPlayButtonType(tier > kHardestNormalTier ? Hard : Normal);
    return operation;
}

Task<bool> MainPage::ActivateSceneLoaded() {
    const auto held = std::exchange(Instance()->asyncLevelLoad, {});
    if (!held) co_return false;
    held->operation.AllowActivation(true);
    co_await held->operation;
    co_return true;
}

// The HUD over the page is not the page's to set: it follows the page on screen, which changes only as a slide ends.
void MainPage::OpenClosePanel(bool open) {
    parts.panel->SetActive(open);
}

void MainPage::ActivateDeactivatePlayButton(bool on) {
    parts.playButton->SetPlayButtonListener(on ? [this] { OnPressPlayButton(); } : std::function<void()>());
}

void MainPage::OnPressPlayButton() {
    flow::AudioManager::PlayPlayButtonSound();
    if (!HasLifeToPlay()) return PopUpGroup::ShowNotEnoughLifePopup().Raise(true);

    // A tester may have asked for another level since the next one was put aside.
    if (const auto* wanted = TestLevel(); wanted && wanted != LevelManager::Instance().CurrentLevel()) {
        LoadLastUnlockedMainLevel();
    }
    // The state changes first, so that everything has left the menu before the level's scene wakes.
    const auto held = std::exchange(asyncLevelLoad, {});
    GameManager::ChangeState(!held || held->isMainLevel ? GameStates::MainLevel : GameStates::BonusLevel);
    if (held) {
        held->operation.AllowActivation(true);
    } else {
        LevelLoader::LoadNewMainLevel();
    }
}

void MainPage::OnInstanceCreate() {
    EnlistIntoStateHandlers();
    parts.tabPage->InitPage([this] { OpenClosePanel(true); }, [this] { OpenClosePanel(false); });

    // The level manager listens too, and must do so first for the choice made here to stand.
    LevelManager::Instance();
    core::LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, [this] {
        if (asyncLevelLoad) LoadLastUnlockedMainLevel();
    });
}

void MainPage::OnGameStateEnter(GameStates fromState, GameStates toState, const flow::TransitionInfoPtr&) {
    if (toState != GameStates::MainMenu) return;
    // Entering the menu clears the current level, so a scene that is still held would have nothing to play.
    DropHeldLevel();
    if (fromState == GameStates::None) StartTask(LoadFirstLevel());
}

// The player's account may bring other progress. While it does not answer, Play loads the level itself.
Task<> MainPage::LoadFirstLevel() {
    co_await WaitUntil(online::NakamaManager::NakamaInitialized);
    if (AutoLoadLevel() && !asyncLevelLoad) LoadLastUnlockedMainLevel();
}

void MainPage::DropHeldLevel() {
    if (const auto held = std::exchange(asyncLevelLoad, {})) held->operation.Cancel();
}

}  // namespace quorvex::menus
