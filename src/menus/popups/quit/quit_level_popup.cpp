#include "menus/popups/quit/quit_level_popup.h"

#include "core/back_press/back_press_manager.h"
#include "core/config/constants.h"
#include "flow/game_manager.h"
#include "flow/levels/level_exits.h"
#include "gameplay/bonus/bonus_level_controller.h"
#include "gameplay/level/level_decision.h"
#include "gameplay/level/main_level_controller.h"
#include "level_ui/hud/hud.h"
#include "menus/popups/pop_up_group.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::menus {

namespace {

using core::Constants;
using level_ui::Hud;

constexpr float kLeaveSeconds = 0.25f;

/// The state says so a few frames before the level's scene has come, and for a few after it has gone.
bool IsLevelRunning() {
    return IsLevel(flow::GameManager::CurrentState()) && (App().scenes.FindScene(Constants::MAIN_LEVEL_SCENE_NAME) ||
                                                          App().scenes.FindScene(Constants::BONUS_LEVEL_SCENE_NAME));
}

/// The level's controller decides it, so that giving up and the level's own end settle it once between them.
std::optional<StreakStep> GiveUpTheLevel() {
    if (auto* main = gameplay::MainLevelController::Find()) return main->GiveUp();
    if (auto* bonus = gameplay::BonusLevelController::Find()) return bonus->GiveUp();
    return std::nullopt;
}

bool IsStreakAtStake() {
    return StreakSystemController::CurrentStreakPointIdx() > 1;
}

// Giving up then would throw away a win, or pay for a loss twice.
bool IsLevelDecided() {
    return gameplay::LevelDecision::IsLevelInPlayDecided();
}

void ResetPage(Node& page, bool active) {
    KillTweens(page);
    page.scale = Vec2{0};
    page.SetActive(active);
}

}  // namespace

void QuitLevelPopup::OnAwake() {
    firstfillerBarColor = parts.fillerImage->color;
    PopUpGroup::ShowQuitLevelPopup().Subscribe(*this, &QuitLevelPopup::Ask);
    core::BackPressManager::OnBackPressUnhandled().Subscribe(*this, [] {
        if (IsLevelRunning()) PopUpGroup::ShowQuitLevelPopup().Raise();
    });
    CloseOn(*parts.closeButtonLife);
    CloseOn(*parts.closeButtonStreak);
    // A level that has ended behind the dialog has settled its streak: there is nothing more to warn of.
    OnPress(*parts.quitButtonLife, [this] { IsStreakAtStake() && !IsLevelDecided() ? ShowStreakPage() : Confirm(); });
    OnPress(*parts.quitButtonStreak, [this] { Confirm(); });
}

void QuitLevelPopup::Ask() {
    if (leaving.IsRunning() || !IsLevelRunning() || IsLevelDecided()) return;
    if (Hud::UnlimitedLife() && !IsStreakAtStake()) {
        Leave();
    } else {
        Open();
    }
}

void QuitLevelPopup::PopUpPage() {
    const bool lifeAtStake = !Hud::UnlimitedLife();
    ResetPage(*parts.losingLifeRoot, lifeAtStake);
    ResetPage(*parts.losingSreakRoot, false);
    Hud::EnableHideSettingsButton(false);
    ScaleIn();
    if (lifeAtStake) {
        tween::Scale(*parts.losingLifeRoot, 1, kSeconds).SetEase(Ease::OutBack);
    } else {
        ShowStreakPage();
    }
}

void QuitLevelPopup::ClosePanel() {
    ScaleOut(kLeaveSeconds, Ease::OutQuad);
    Hud::EnableHideSettingsButton(true);
}

void QuitLevelPopup::ShowStreakPage() {
    if (parts.losingSreakRoot->IsActive()) return;
    const std::string current = std::to_string(StreakSystemController::CurrentStreakPointIdx());
    parts.currentStreakTitle->SetText(current);
    parts.currentStreakRight->SetText(current);
    parts.decreasedStreakPoint->SetText(std::to_string(StreakSystemController::GetFallbackLevel()));

    KillTweens(*parts.losingLifeRoot);
    tween::Scale(*parts.losingLifeRoot, 0, kLeaveSeconds).SetEase(Ease::OutBack).OnComplete(*this, [this] {
        parts.losingLifeRoot->SetActive(false);
    });
    parts.losingSreakRoot->SetActive(true);
    tween::Scale(*parts.losingSreakRoot, 1, kSeconds);

    Image& bar = *parts.fillerImage;
    bar.fillAmount = 1;
    bar.color = firstfillerBarColor;
    for (const Tween& drain : {tween::Fill(bar, 0, parts.fillerAnimationDurtion),
                               tween::Recolor(bar, parts.fillerBottomColor, parts.fillerAnimationDurtion)}) {
        drain.SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
}

void QuitLevelPopup::Confirm() {
    if (IsLevelRunning()) Leave();
    Close();
}

// The last move plays out behind the dialog. If it has won the level, the player is shown the win instead.
void QuitLevelPopup::Leave() {
    if (leaving.IsRunning()) return;
    if (const auto fall = GiveUpTheLevel()) leaving = StartTask(QuitLevel(*fall));
}

Task<> QuitLevelPopup::QuitLevel(StreakStep fall) {
    const auto info = std::make_shared<flow::StateTransitionInfo>();
    info->loadNewLevel = true;
    info->decreaseStreak.flagON = true;
    info->loweredStreak = fall;
    return flow::LeaveForMainMenu(info);
}

}  // namespace quorvex::menus
