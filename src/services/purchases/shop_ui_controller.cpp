/*
 * Runs the shop in two forms: one opens and closes at once, the other scales in and out and
 * changes the HUD meanwhile. Both open through Show, which wires the back button, scrolls the list
 * to its start and pops the offers in one by one, and both end in Hide. While enabled, the
 * controller listens for purchase results, which unlock the last tapped offer. In levels it also
 * hides the banner until it is disabled.
 */
#include "services/purchases/shop_ui_controller.h"

#include "core/player/player_record.h"
#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "level_ui/hud/hud.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/my_ad_manager.h"
#include "services/purchases/iap_button_handler.h"
#include "services/purchases/iap_manager.h"

namespace quorvex::services {
namespace {

using level_ui::Hud;

constexpr float kPopSeconds = 0.25f, kScrollSeconds = 0.1f, kLockSeconds = 5;

// The instance is checked first, so CurrentState is asked only of a living GameManager.
bool InLevel() {
    return flow::GameManager::IsInstanceAlive() && IsLevel(flow::GameManager::CurrentState());
}

// The handle is taken by value so that the task still has it after the wait.
Task<> LockButton(Handle<Button> button) {
    button->SetInteractable(false);
    LogInfo("Button disabled for 5 seconds");
    co_await WaitForSeconds(kLockSeconds);
    button->SetInteractable(true);
    LogInfo("Button enabled after 5 seconds");
}

}  // namespace

// Both forms have the same signature, so Show can keep either as a member pointer and close the
// shop the way it was opened.
void ShopUIController::OpenCloseShort(bool open, BackAction backButtonAction, bool showSettingsButton) {
    if (open == isOpen) return;
    isOpen = open;
    parts.mainPanel->scale = Vec2{open ? 1.f : 0.f};
    if (open) return Show(&ShopUIController::OpenCloseShort, std::move(backButtonAction));
    Hide();
}

void ShopUIController::OpenClosePanel(bool open, BackAction backButtonAction, bool showSettingsButton) {
    if (open == isOpen) return;
    isOpen = open;
    Node& panel = *parts.mainPanel;
    // A closing animation still running would otherwise finish by hiding and disabling the
    // reopened shop.
    KillTweens(panel);
    panel.scale = Vec2{open ? 0.f : 1.f};
    if (open) {
        // Comes before Show, which starts the frame animation as a routine on this component.
        SetActive(true);
        Show(&ShopUIController::OpenClosePanel, std::move(backButtonAction));
        // Over whatever screen it opens on, the shop shows the gems that it sells for, and gives the HUD back as it
        // found it: a level may have hidden its burger button for reasons of its own, such as the wheel.
        hudBefore = Hud::CurrentLook();
        Hud::Show({.gem = true, .settingsButton = showSettingsButton});
        tween::Scale(panel, 1, kPopSeconds).SetEase(Ease::OutBack);
        return;
    }
    // The HUD returns at once, but hiding waits for the tween, or the shrinking panel would not be
    // seen.
    Hud::Show(hudBefore);
    tween::Scale(panel, 0, kPopSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
        Hide();
        SetActive(false);
    });
}

void ShopUIController::OnCreate() {
    for (const auto& button : parts.offerButtons) {
        button->onClick.Subscribe(*this, [this, button] { OnOfferTapped(*button); });
    }
    core::PlayerRecord().OnAdsRemovedChanged.Subscribe(*this, &ShopUIController::HideRemoveAdsOffer);
}

void ShopUIController::OnEnable() {
    if (MyAdManager* ads = MyAdManager::Find(); ads && InLevel()) ads->HideBanner();
    IAPManager::PurchaseConfirmed().Subscribe(*this, &ShopUIController::OnPurchaseConfirmed);
    IAPManager::PurchaseFailed().Subscribe(*this, &ShopUIController::OnPurchaseFailed);
    IAPButtonHandler::RestorePurchaseButtonTapped().Subscribe(*this, OnRestorePurchaseButtonTapped);
    HideRemoveAdsOffer();
}

void ShopUIController::OnDisable() {
    if (App().IsQuitting()) return;
    if (MyAdManager* ads = MyAdManager::Find(); ads && InLevel()) ads->ShowBanner();
    IAPManager::PurchaseConfirmed().Unsubscribe(*this);
    IAPManager::PurchaseFailed().Unsubscribe(*this);
    IAPButtonHandler::RestorePurchaseButtonTapped().Unsubscribe(*this);
}

void ShopUIController::OnApplicationPause(bool paused) {
    if (paused && isOpen) AppOpenAdManager::SetSafeExit(0);
}

void ShopUIController::Show(Form form, BackAction backButtonAction) {
    // Without this, one tap would also run the action of an earlier opening.
    backListener.Cancel();
    // An action closes the shop in its own time: the page as it slides away, the popup with its own animation.
    backListener = parts.backButton->onClick.Subscribe(*this, [this, form, action = std::move(backButtonAction)] {
        if (action) return action();
        (this->*form)(false, {}, false);
    });
    if (parts.canvas) parts.canvas->visible = true;
    parts.mainPanel->SetActive(true);

    ScrollView& list = *parts.scrollRect;
    tween::Value(list, list.Offset(), 0, kScrollSeconds, [&list](float offset) { list.SetOffset(offset); });
    // Ends a pop-in left from an earlier opening, so that two routines do not work on the same
    // frames.
    frameAnimation.Stop();
    frameAnimation = StartRoutine(PopFramesIn());
}

void ShopUIController::Hide() {
    if (parts.canvas) parts.canvas->visible = false;
    parts.mainPanel->SetActive(false);
}

Task<> ShopUIController::PopFramesIn() {
    for (const auto& frame : parts.frames) frame->SetActive(false);
    // Four frames and a time of 1 give 0.25 seconds each. With no frames the division has no
    // finite result, but the loop that waits on it never runs.
    const float interval = parts.panelAnimationTime / static_cast<float>(parts.frames.size());
    // Lets the panel's own scaling, which takes the same time, end first.
    co_await WaitForSeconds(kPopSeconds);
    for (const auto& frame : parts.frames) {
        // Skipped before the wait, so a missing offer leaves no gap in the rhythm.
        if (!IsOnOffer(*frame)) continue;
        co_await WaitForSeconds(interval);
        frame->scale = Vec2{0};
        // Asked again because ads may have been removed during the wait; the frame then stays
        // hidden.
        frame->SetActive(IsOnOffer(*frame));
        tween::Scale(*frame, 1, kPopSeconds).SetEase(Ease::OutBack);
    }
}

bool ShopUIController::IsOnOffer(const Node& frame) const {
    // Only the remove-ads frame can drop out, once ads are removed; for other frames the first
    // test already gives true.
    return &frame != parts.removeAdsButtonFrame.Get() || !core::PlayerRecord().AdsRemoved();
}

void ShopUIController::HideRemoveAdsOffer() {
    if (!core::PlayerRecord().AdsRemoved()) return;
    LogInfo("Ads removed, disabling removeAdsButton");
    parts.removeAdsButtonFrame->SetActive(false);
}

void ShopUIController::OnOfferTapped(Button& button) {
    flow::AudioManager::PlayGenericButtonSound();
    lastTappedPurchaseButton = button;
    StartTask(LockButton(button));  // As a routine, closing the shop would leave the button locked for good.
}

void ShopUIController::OnPurchaseConfirmed(const platform::Product& product) {
    std::string report = "Confirmed: \n" + product.id;
    if (const IAPCatalogItemInfo* item = IAPManager::IapCatalogItems().Find(product.id)) {
        for (const auto& walletItem : item->walletItemsToAdd) report += fmt::format("\n{}: ", walletItem.itemId);
    }
    LogWarning("{}", report);
    // Can lift the lock before its five seconds are over. With no offer tapped yet there is no
    // button to free.
    if (lastTappedPurchaseButton) lastTappedPurchaseButton->SetInteractable(true);
}

void ShopUIController::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailure reason) {
    LogWarning("{}\n{}", product.id, NameOf(reason));
    if (lastTappedPurchaseButton) lastTappedPurchaseButton->SetInteractable(true);
}

void ShopUIController::OnRestorePurchaseButtonTapped() {
    LogWarning("Purchases Restored!");
}

}  // namespace quorvex::services
