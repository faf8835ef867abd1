#include "menus/settings/hamburger_menu_controller.h"

#include "flow/feedback/audio_manager.h"
#include "gameplay/level/level_decision.h"
#include "level_ui/hud/hud.h"
#include "menus/popups/pop_up_group.h"
#include "menus/settings/settings_panel.h"

namespace quorvex::menus {
namespace {

using flow::AudioManager;
using level_ui::Hud;

constexpr float kRollSeconds = 0.25f;

}  // namespace

void HamburgerMenuController::OnCreate() {
    parts.closeButtonBurger->onClick.Subscribe(*this, [this] {
        AudioManager::PlaySettingsButtonSound();
        Close();
    });
    parts.homeButtonBurger->onClick.Subscribe(*this, &HamburgerMenuController::OnPressHome);
}

// A level decided under the menu has nothing left that its Home could give up.
void HamburgerMenuController::OnUpdate() {
    if (gameplay::LevelDecision::IsLevelInPlayDecided() || (App().input.WasAnythingPressed() && !IsTouchOnMenu())) {
        Close();
    }
}

void HamburgerMenuController::Open() {
    Node& burgerMenuRoot = GetNode();
    if (burgerMenuRoot.IsActive()) return;
    burgerMenuRoot.SetWorldPosition(Hud::GetBurgerMenuPos());
    parts.soundButtonBurger->Init(AudioManager::Is_Sound_ON(), AudioManager::SetIs_Sound_ON);
    parts.musicButtonBurger->Init(AudioManager::Is_Music_ON(), AudioManager::SetIs_Music_ON);
    parts.vibrationButtonBurger->Init(SettingsPanel::IsVibrationOn(), SettingsPanel::SetIsVibrationOn);
    burgerMenuRoot.SetActive(true);
    tween::Resize(burgerMenuRoot, parts.burgerMenuExtendRef->size, kRollSeconds).OnComplete(*this, [this] {
        ON = true;
    });
    parts.backPressable->SetEnabled(true);
    Hud::EnableHideSettingsButton(false);
}

void HamburgerMenuController::Close(bool showsSettingsButton) {
    if (!std::exchange(ON, false)) return;
    tween::Resize(GetNode(), {GetNode().size.x, 0}, kRollSeconds).OnComplete(*this, [this, showsSettingsButton] {
        if (showsSettingsButton) Hud::EnableHideSettingsButton(true);
        SetActive(false);
    });
    // A back press that closes the menu is used up by it, so its stack is only left once this frame's key has gone.
    if (!App().input.WasPressed(Key::Back)) parts.backPressable->SetEnabled(false);
}

void HamburgerMenuController::OnPressHome() {
    AudioManager::PlaySettingsButtonSound();
    parts.backPressable->SetEnabled(false);  // Only the top of the back key's stack can leave it.
    PopUpGroup::ShowQuitLevelPopup().Raise();
    // The dialog keeps the burger button hidden while it is open, and brings it back when it closes.
    Close(!PopUpGroup::PopUpPageON());
}

bool HamburgerMenuController::IsTouchOnMenu() const {
    Input& input = App().input;
    if (!input.WasTouched()) return false;
    const Control* touched = input.ControlAt(input.PointerPosition());
    return touched == parts.soundButtonBurger->TouchTarget() || touched == parts.musicButtonBurger->TouchTarget() ||
           touched == parts.vibrationButtonBurger->TouchTarget() || touched == parts.homeButtonBurger.Get();
}

}  // namespace quorvex::menus
