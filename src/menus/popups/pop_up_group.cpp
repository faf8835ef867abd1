#include "menus/popups/pop_up_group.h"

#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "level_ui/hud/hud.h"
#include "menus/daily_gift/daily_gift_controller.h"
#include "menus/pages/tab_group.h"
#include "menus/popups/common_warning_popup.h"
#include "menus/popups/pop_up.h"

namespace quorvex::menus {
namespace {

constexpr float kSeconds = IPopUp::kSeconds;
constexpr float kDarkColorAlpha = 0.85f, kImageAlpha = 0.8f;

void OnPressGemIndicator() {
    flow::AudioManager::PlayGenericButtonSound();
    const flow::GameStates state = flow::GameManager::CurrentState();
    if (IsLevel(state)) {
        PopUpGroup::ShowInGameShop().Raise();
    } else if (state == flow::GameStates::MainMenu) {
        PopUpGroup::CloseLastPopup();  // It would hide the shop.
        TabGroup::OpenTab(TabPage::Type::Shop);
    }
}

}  // namespace

// Read off the screen itself, so that the two cannot disagree.
bool PopUpGroup::PopUpPageON() {
    const PopUpGroup* group = Find();
    return group && (group->parts.bgButtonSprite->GetNode().IsActive() || group->parts.commonWarningPopup->IsModal());
}

std::vector<std::string> PopUpGroup::OpenPopups() {
    std::vector<std::string> names;
    if (const PopUpGroup* group = Find()) {
        for (const auto& popup : group->popupStack) names.push_back(popup->GetNode().name);
    }
    return names;
}

void PopUpGroup::CloseLastPopup() {
    const PopUpGroup* group = Find();
    if (group && !group->popupStack.empty()) group->popupStack.back()->Close();
}

void PopUpGroup::CloseTurnPopups() {
    if (PopUpGroup* group = Find()) group->CloseEach([](const IPopUp& popup) { return popup.manner.belongsToTurn; });
}

void PopUpGroup::AddDailyGiftDay() {
    if (DailyGiftController::ADD_DAY()) ShowDailyGiftPopup().Raise();
}

void PopUpGroup::OnInstanceCreate() {
    EnlistIntoStateHandlers();
    for (const auto& popup : parts.popups->GetAllInChildren<IPopUp>()) {
        popup->group = this;
        popup->OnAwake();
    }
    parts.bgButtonSprite->onClick.Subscribe(*this, CloseLastPopup);
    parts.gemIndicatorButton->onClick.Subscribe(*this, OnPressGemIndicator);

    CommonWarningPopup& box = *parts.commonWarningPopup;
    ShowCommonWarning().Subscribe(box, &CommonWarningPopup::Popup);
    ShowCommonMessage().Subscribe(box, &CommonWarningPopup::ShowMessage);
    ShowCommonPermanentMessage().Subscribe(box, &CommonWarningPopup::ShowPermanentMessage);
    box.dismissed.Subscribe(*this, &PopUpGroup::AnnounceIfClear);
}

void PopUpGroup::OnGameStateExit(flow::GameStates fromState, flow::GameStates, const flow::TransitionInfoPtr&) {
    if (IsLevel(fromState)) CloseEach([](const IPopUp& popup) { return popup.manner.belongsToLevel; });
}

void PopUpGroup::CloseEach(const std::function<bool(const IPopUp&)>& chosen) {
    // From the top down, on a copy, since each closing changes the stack.
    for (const auto& popup : std::vector(popupStack.rbegin(), popupStack.rend())) {
        if (chosen(*popup)) popup->Close();
    }
}

void PopUpGroup::Push(IPopUp& popup) {
    popupStack.emplace_back(popup);
    popup.GetNode().BringToFront();
    FadeInBehind(popup, popup.manner.floorObject);
    PopupPopped().Raise(true);
}

void PopUpGroup::Remove(const IPopUp& popup) {
    std::erase(popupStack, &popup);
    if (!popupStack.empty()) {
        FadeInBehind(*popupStack.back(), false);
        return;
    }
    ShowGemIndicator(false);
    level_ui::Hud::LiftLivesOverPopups(false);
    // The veil lifts as the popup shrinks away, and not before it, so nothing under it comes into view beside it.
    Fade(0, 0, Ease::InQuad).OnComplete(*this, [this] {
        parts.bgButtonSprite->SetActive(false);
        AnnounceIfClear();
    });
}

void PopUpGroup::FadeInBehind(const IPopUp& top, bool floorObjectOn) {
    Node& background = parts.bgButtonSprite->GetNode();
    background.BringToFront();
    background.SetSiblingIndex(top.GetNode().SiblingIndex());
    background.SetActive(true);
    parts.bgFloorObject->SetActive(floorObjectOn);
    switch (top.manner.popupBgType) {
        case IPopUp::PopupBgType::None: Fade(0, 0); break;
        case IPopUp::PopupBgType::DarkColor: Fade(kDarkColorAlpha, 0); break;
        case IPopUp::PopupBgType::Image: Fade(kImageAlpha, 1); break;
    }
    ShowGemIndicator(top.manner.gemCounter);
    level_ui::Hud::LiftLivesOverPopups(top.manner.lifeCounter);
}

// Killing a fade-out also cancels the hiding at its end.
Tween PopUpGroup::Fade(float faderAlpha, float graphicsAlpha, Ease ease) {
    KillTweens(*parts.bgGraphics);
    KillTweens(*parts.bgFaderImage);
    tween::Fade(*parts.bgGraphics, graphicsAlpha, kSeconds).SetEase(ease);
    return tween::Fade(*parts.bgFaderImage, faderAlpha, kSeconds).SetEase(ease);
}

void PopUpGroup::AnnounceIfClear() {
    if (!PopUpPageON()) PopupPopped().Raise(false);
}

// It fades in and out where the HUD has its own gems beneath the veil, so that the counter seems to stay put while the
// veil comes and goes; sliding in and out, it would cross the counters and buttons beside it.
void PopUpGroup::ShowGemIndicator(bool on) {
    if (std::exchange(gemIndicatorOn, on) == on) return;
    Node& counter = *parts.gemIndicator;
    auto& shown = counter.GetOrAdd<CanvasGroup>();
    KillTweens(shown);
    if (on) {
        shown.alpha = 0;
        counter.SetActive(true);
        tween::Fade(shown, 1, kSeconds).SetDelay(kSeconds);
    } else {
        tween::Fade(shown, 0, kSeconds).SetEase(Ease::InQuad).OnComplete(counter, [&counter] {
            counter.SetActive(false);
        });
    }
}

}  // namespace quorvex::menus
