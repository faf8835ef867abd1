/*
 * Runs two independent displays, a blinking warning line and a message box, each driven by its own
 * coroutine whose handle is stopped before a new one starts. The message box closes after a delay
 * or on a press, and the veil's active state decides which.
 */
#include "menus/popups/common_warning_popup.h"

#include "core/ui/pop_in_out.h"

namespace quorvex::menus {
namespace {

constexpr int kFlashes = 3;
constexpr float kFlashSeconds = 0.25f, kGapSeconds = 0.1f;
constexpr float kOpenSeconds = 0.35f, kCloseSeconds = 0.25f;
constexpr float kVeilAlpha = 0.85f;

}  // namespace

void CommonWarningPopup::Popup(const std::string& text) {
    parts.description->SetText(text);
    warningRoutine.Stop();
    warningRoutine = StartRoutine(Blink());
}

void CommonWarningPopup::ShowMessage(const std::string& text, float seconds) {
    OpenMessage(text);
    // While the veil is up, a timed message also waits for a press and its seconds go unused, so
    // the veil cannot be left behind without a routine to remove it.
    messageRoutine = StartRoutine(IsModal() ? CloseMessageOnTap() : CloseMessageAfter(seconds));
}

void CommonWarningPopup::ShowPermanentMessage(const std::string& text) {
    parts.veil->SetActive(true);
    OpenMessage(text);
    messageRoutine = StartRoutine(CloseMessageOnTap());
}

Task<> CommonWarningPopup::Blink() {
    // The gap comes only between flashes, so the whole run takes 3 x 0.25 + 2 x 0.1 = 0.95
    // seconds.
    for (int flash = 0; flash < kFlashes; ++flash) {
        if (flash > 0) co_await WaitForSeconds(kGapSeconds);
        parts.panel->SetActive(true);
        co_await WaitForSeconds(kFlashSeconds);
        parts.panel->SetActive(false);
    }
}

void CommonWarningPopup::OpenMessage(const std::string& text) {
    messageRoutine.Stop();
    parts.message->SetText(text);
    core::PopIn(*parts.messagePanel, kOpenSeconds);
}

Task<> CommonWarningPopup::CloseMessageAfter(float seconds) {
    co_await WaitForSeconds(seconds);
    parts.messagePanel->SetActive(false);
}

Task<> CommonWarningPopup::CloseMessageOnTap() {
    KillTweens(*parts.veil);
    tween::Fade(*parts.veil, kVeilAlpha, kOpenSeconds);
    // Not the touch that asked for the message.
    co_await NextFrame();
    co_await WaitUntil([] { return App().input.WasAnythingPressed(); });

    // The press may come before the 0.35 second opening is over, so its tweens are killed lest
    // they work against the closing ones.
    KillTweens(*parts.veil);
    KillTweens(*parts.messagePanel);
    tween::Fade(*parts.veil, 0, kCloseSeconds);
    co_await tween::Scale(*parts.messagePanel, 0, kCloseSeconds).SetEase(Ease::InBack);
    parts.messagePanel->SetActive(false);
    parts.veil->SetActive(false);
    // Raised after the veil is off, so a listener that asks IsModal gets false.
    dismissed.Raise();
}

}  // namespace quorvex::menus
