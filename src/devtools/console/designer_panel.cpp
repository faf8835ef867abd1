/*
 * Connects the designer's controls to the running game: it switches levels, edits the shared test
 * parameters and overrides the opponents' tier. Handlers are bound once, when the instance is
 * created. The parameter controls write straight into GameManager::TestParameters(), and
 * ShowDebugPanel reads the values back, so the panel keeps no copy of them. The tier choice is
 * held here instead and pushed to the bots by ApplyBotSelection. Opening a level runs as a task
 * that clears the old level scenes before loading the new one.
 */
#include "devtools/console/designer_panel.h"

#include "core/config/constants.h"
#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "flow/levels/find_level.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/level_manager.h"
#include "gameplay/opponents/bot.h"
#include "menus/home/main_page.h"

namespace quorvex::devtools {
namespace {

using core::Constants;
using flow::GameManager;
using flow::GameStates;
using flow::LevelLoader;
using flow::LevelManager;
using menus::MainPage;

constexpr float kPopSeconds = 0.35f, kFlashSeconds = 0.25f;
constexpr Color kRed = Color::Hex(0xFF0000), kWhite = Color::Hex(0xFFFFFF);

// Needs a living MainPage, which the caller checks. The level is used again after the unloading,
// so it must stay valid throughout.
Task<> SwitchToLevel(const flow::LevelAttributes* level) {
    // From here on the menu must not put a choice of its own in the designer's place.
    MainPage::SetAutoLoadLevel(false);
    MainPage::Instance()->DropHeldLevel();
    // Either kind of level may be running, whatever kind comes next, so both scenes are looked
    // for, and each one found is gone before the load begins.
    for (const char* scene : {Constants::MAIN_LEVEL_SCENE_NAME, Constants::BONUS_LEVEL_SCENE_NAME}) {
        if (App().scenes.FindScene(scene)) co_await LevelLoader::UnloadLevel(scene);
    }
    // As after Play: a level that ran in the menu's state would have the menu's HUD, and pay nothing when it is left.
    const bool isMain = level->LevelType() == flow::LevelType::Main;
    GameManager::ChangeState(isMain ? GameStates::MainLevel : GameStates::BonusLevel);
    // LoadLevel is handed no level, so the choice has to be in place before it is called.
    LevelManager::Instance().SetCurrentLevel(level);
    co_await LevelLoader::LoadLevel().operation;
}

// Gives an iterator into the stepper's own list, or its end when the value in force is not listed;
// both callers handle that case.
template <typename Value>
auto FindValue(const DesignerPanel::ParameterStepper<Value>& stepper) {
    return std::ranges::find(stepper.values, GameManager::TestParameters().*stepper.parameter,
                             &std::pair<Value, std::string>::first);
}

template <typename Value>
void ShowValue(const DesignerPanel::ParameterStepper<Value>& stepper) {
    const auto shown = FindValue(stepper);
    stepper.valueText->SetText(shown == stepper.values.end() ? "" : shown->second);
}

/// After the last value comes the first.
template <typename Value>
void StepValue(const DesignerPanel::ParameterStepper<Value>& stepper) {
    auto next = FindValue(stepper);
    // With values A, B and C, B leads to C, while C and an unlisted value lead to A. The test for
    // end comes first because std::next must not be applied to it. The list needs at least one
    // value, as the result is dereferenced.
    next = next == stepper.values.end() || std::next(next) == stepper.values.end() ? stepper.values.begin()
                                                                                   : std::next(next);
    GameManager::TestParameters().*stepper.parameter = next->first;
    ShowValue(stepper);
}

}  // namespace

void DesignerPanel::EnableHidePanel(bool show) {
    Node& panel = GetNode();
    // A hide still shrinking would otherwise end by deactivating a panel that has just been
    // reopened.
    KillTweens(panel);
    if (show) {
        // Each opening starts on the first page, with the controls refreshed.
        ShowDebugPanel(false);
        SetActive(true);
        tween::Scale(panel, 1.f, kPopSeconds).SetEase(Ease::OutBack);
    } else {
        // Deactivation waits for the end of the tween, or the shrinking would not be seen.
        tween::Scale(panel, 0.f, kPopSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] { SetActive(false); });
    }
}

void DesignerPanel::UpdateContents() {
    const auto* level = LevelManager::Instance().CurrentLevel();
    // With no current level the labels keep their text.
    if (!level) return;
    parts.levelID->SetText(level->LevelID());
    parts.levelQuote->SetText(level->OriginalText());
}

Task<bool> DesignerPanel::OpenSelectedLevel() {
    const auto* level = flow::FindLevel(parts.levelIdInput->Text());
    // A level plays over the menu's scene, so none can be opened without it.
    if (level && MainPage::IsInstanceAlive()) {
        // Held off until the switch ends, so a second press cannot start another one halfway
        // through.
        parts.openLevelButton->SetInteractable(false);
        co_await SwitchToLevel(level);
        parts.openLevelButton->SetInteractable(true);
    } else {
        // Also reached with a valid id when the menu is missing; the button then flashes red, yet
        // the answer below is still true.
        co_await tween::Recolor(*parts.openLevelGraphic, kRed, kFlashSeconds);
        co_await tween::Recolor(*parts.openLevelGraphic, kWhite, kFlashSeconds);
    }
    co_return level != nullptr;
}

void DesignerPanel::OnInstanceCreate() {
    LevelLoader::LevelLoading().Subscribe(*this, &DesignerPanel::UpdateContents);
    BindButtons();
    BindToggles();
    // Puts the defaults in force: the Easy toggle is on and, with the selection off, the bots get
    // no override.
    ApplyBotSelection();
}

void DesignerPanel::BindButtons() {
    // The action is captured by copy, because this helper's locals are gone by the time of a
    // click.
    const auto bind = [this](const Handle<Button>& button, auto action) {
        button->onClick.Subscribe(*this, [action] {
            flow::AudioManager::PlayGenericButtonSound();
            action();
        });
    };
    bind(parts.openLevelButton, [this] { StartTask(OpenSelectedLevel()); });
    bind(parts.closeButton, [this] { EnableHidePanel(false); });
    bind(parts.openDebugPanelButton, [this] { ShowDebugPanel(true); });
    bind(parts.backButton, [this] { ShowDebugPanel(false); });
    bind(parts.botTestDecision.button, [this] { StepValue(parts.botTestDecision); });
    bind(parts.botTestSpinWheelUnit.button, [this] { StepValue(parts.botTestSpinWheelUnit); });
    parts.testLevelAttributesID->onValueChanged.Subscribe(
        *this, [](const std::string& id) { GameManager::TestParameters().testLevelAttributesID = id; });
}

void DesignerPanel::BindToggles() {
    parts.enableBotSelectionToggle->onValueChanged.Subscribe(*this, [this](bool on) {
        BotSelectionON = on;
        ApplyBotSelection();
    });
    const auto bindTier = [this](const Handle<Toggle>& toggle, Tier tier) {
        toggle->onValueChanged.Subscribe(*this, [this, tier](bool on) {
            // Switching a toggle off leaves the choice as it was, and the call below turns it on
            // again: tapping Easy while it is chosen keeps Easy.
            if (on) selectedBotDifficulty = tier;
            ApplyBotSelection();
        });
    };
    bindTier(parts.easyBotToggle, Tier::Easy);
    bindTier(parts.regularBotToggle, Tier::Regular);
    bindTier(parts.difficultBotToggle, Tier::Difficult);

    for (const ParameterToggle& entry : parts.parameterToggles) {
        entry.toggle->onValueChanged.Subscribe(
            *this, [parameter = entry.parameter](bool on) { GameManager::TestParameters().*parameter = on; });
    }
}

// Values are read back whichever page is shown, so a parameter changed elsewhere, for instance by
// a console option, appears at the next page change or opening.
void DesignerPanel::ShowDebugPanel(bool show) const {
    parts.selectionPanel->SetActive(!show);
    parts.debugPanel->SetActive(show);
    for (const auto& [toggle, parameter] : parts.parameterToggles) {
        toggle->SetOn(GameManager::TestParameters().*parameter);
    }
    ShowValue(parts.botTestDecision);
    ShowValue(parts.botTestSpinWheelUnit);
    parts.testLevelAttributesID->SetText(GameManager::TestParameters().testLevelAttributesID);
}

// Exactly one tier stays on, even when it is tapped again.
void DesignerPanel::ApplyBotSelection() const {
    parts.easyBotToggle->SetOn(selectedBotDifficulty == Tier::Easy);
    parts.regularBotToggle->SetOn(selectedBotDifficulty == Tier::Regular);
    parts.difficultBotToggle->SetOn(selectedBotDifficulty == Tier::Difficult);
    // The chosen tier is remembered while the override is off: pick Difficult first, and switching
    // the selection on later applies it without another tap.
    gameplay::Bot::TierOverride() = BotSelectionON ? std::optional(selectedBotDifficulty) : std::nullopt;
}

}  // namespace quorvex::devtools
