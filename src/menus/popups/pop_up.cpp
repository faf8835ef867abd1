#include "menus/popups/pop_up.h"

#include "core/back_press/back_press_manager.h"
#include "core/ui/pop_in_out.h"
#include "flow/feedback/audio_manager.h"
#include "menus/popups/pop_up_group.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::menus {

using core::BackPressManager;

bool IPopUp::Open(PopUpCloseAction closeAction) {
    if (on) {
        if (closeAction) closeAction(manner.defaultRespond);
        return false;
    }
    on = true;
    paid = false;
    respond = manner.defaultRespond;
    popUpCloseCallback = std::move(closeAction);

    KillTweens(GetNode());
    SetActive(false);
    TakePresses(true);
    if (auto* backKey = BackPressManager::Find()) backKey->AddToBackPressStack(*this);
    group->Push(*this);
    PopUpPage();
    return true;
}

void IPopUp::Accept() {
    if (!on) return;
    respond = PopUpRespond::Yes;
    Close();
}

// The answer comes last, with everything in order, because its receiver may well open the next popup.
void IPopUp::Close() {
    if (!on || adRunning) return;
    on = false;
    TakePresses(false);
    flow::AudioManager::PlayGenericButtonSound();
    if (manner.resetsTimeScale) App().clock.timeScale = 1;
    if (auto* backKey = BackPressManager::Find()) backKey->RemoveFromBackPressStack(*this);
    group->Remove(*this);
    ClosePanel();
    if (const auto answer = std::exchange(popUpCloseCallback, {})) answer(respond);
}

void IPopUp::OnBackPress() {
    if (on && !adRunning && manner.backKeyRespond) respond = *manner.backKeyRespond;
    Close();
    // The key has taken the popup off its stack, even if an ad holds it open.
    if (on) BackPressManager::Instance()->AddToBackPressStack(*this);
}

void IPopUp::OnPress(Button& button, std::function<void()> action) {
    button.onClick.Subscribe(*this, [this, action = std::move(action)] {
        if (!on || paid || adRunning) return;
        flow::AudioManager::PlayGenericButtonSound();
        action();
    });
}

// On the popup's own node, so that it holds for every control in it, including those of a panel that it hosts.
void IPopUp::TakePresses(bool take) {
    core::TakePresses(GetNode(), take);
}

void IPopUp::WatchAd(services::RewardedAdType placement, std::function<void(bool)> onOver) {
    adRunning = true;
    const auto onResult = [this, onOver = std::move(onOver)](services::RewardedAdResult result) {
        adRunning = false;
        onOver(result == services::RewardedAdResult::Rewarded);
    };
    services::MyAdManager::ShowRewardedAd(placement, WhileAlive(*this, onResult));
}

void IPopUp::ScaleIn(float seconds) {
    GetNode().scale = Vec2{0};
    SetActive(true);
    tween::Scale(GetNode(), 1, seconds).SetEase(Ease::OutBack);
}

void IPopUp::ScaleOut(float seconds, Ease ease) {
    KillTweens(GetNode());
    tween::Scale(GetNode(), 0, seconds).SetEase(ease).OnComplete(*this, [this] { SetActive(false); });
}

}  // namespace quorvex::menus
