/*
 * Works out the consent status from two things: whether the region needs consent, held in memory,
 * and the player's answer, held in the preferences. Each request is a task that yields an error,
 * or nothing on success, and Complete passes that result to the caller's completion on another
 * thread. An update has to succeed before the status is known, and a form has to be loaded before
 * the player can be asked.
 */
#include "platform/sandbox/ads/sandbox_consent_service.h"

#include "platform/sandbox/another_thread.h"
#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_presenter.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

using Error = ConsentService::Error;

constexpr auto kSection = "consent";
constexpr auto kAdsAllowedKey = "sandbox.consent.adsAllowed";

Task<Error> AskServer(const char* step) {
    co_await SandboxRoundTrip();
    if (!IsDeviceOnline()) co_return "the device is offline";
    if (SandboxSettings(kSection).Choice(step, {"ok", "fail"}) == "fail") co_return "sandbox.json says so";
    co_return std::nullopt;
}

Task<> Complete(Task<Error> work, ConsentService::Completion completion) {
    const Error error = co_await work;
    // Some requests end without any wait, as when no form is required. The extra frame keeps their
    // completion from running inside the call that made the request.
    co_await NextFrame();
    CallFromAnotherThread([&] { completion(error); });
}

}  // namespace

void SandboxConsentService::Update(const ConsentRequest&, Completion onUpdated) {
    StartTask(*this, Complete(FindRegion(), std::move(onUpdated)));
}

ConsentStatus SandboxConsentService::Status() const {
    if (!needsConsent) return ConsentStatus::Unknown;
    if (!*needsConsent) return ConsentStatus::NotRequired;
    // Obtained means that the player has answered, not that the answer was yes. A refusal stores
    // 0, so the key exists and the status is Obtained while CanRequestAds is false.
    return App().preferences.HasKey(kAdsAllowedKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool SandboxConsentService::CanRequestAds() const {
    // Until an update has succeeded this is false, even if an earlier run stored a yes.
    return needsConsent && (!*needsConsent || App().preferences.GetInt(kAdsAllowedKey) == 1);
}

void SandboxConsentService::Reset() {
    needsConsent.reset();
    App().preferences.DeleteKey(kAdsAllowedKey);
}

void SandboxConsentService::LoadAndShowFormIfRequired(Completion onDismissed) {
    StartTask(*this, Complete(AskIfRequired(), std::move(onDismissed)));
}

void SandboxConsentService::LoadForm(Completion onLoaded) {
    StartTask(*this, Complete(FetchForm(), std::move(onLoaded)));
}

void SandboxConsentService::ShowPrivacyOptionsForm(Completion onDismissed) {
    StartTask(*this, Complete(Ask(), std::move(onDismissed)));
}

Task<Error> SandboxConsentService::FindRegion() {
    const Error error = co_await AskServer("update");
    // A failed update leaves the region found earlier in place.
    if (!error) needsConsent = SandboxSettings(kSection).Choice("region", {"other", "eea"}) == "eea";
    co_return error;
}

Task<Error> SandboxConsentService::FetchForm() {
    const Error error = co_await AskServer("form");
    // A failed fetch also gives up a form that was loaded before.
    formLoaded = !error;
    co_return error;
}

Task<Error> SandboxConsentService::AskIfRequired() {
    if (Status() != ConsentStatus::Required) co_return std::nullopt;
    // If the form is already up, this request joins it. Fetching again could fail and clear
    // formLoaded, and Ask would then turn the request away.
    if (!form.IsRunning()) {
        if (const Error error = co_await FetchForm()) co_return error;
    }
    co_return co_await Ask();
}

Task<Error> SandboxConsentService::Ask() {
    // The flag stays set while the form is on the screen, so a second caller passes this check and
    // waits for the running task instead of opening another form.
    if (!formLoaded) co_return "no form is loaded";
    if (!form.IsRunning()) form = StartTask(*this, PresentForm());
    co_await form;
    co_return std::nullopt;
}

Task<> SandboxConsentService::PresentForm() {
    const Promise<bool> answer;
    Service<SandboxPresenter>().ShowDialog(
        {
            .name = "SandboxConsentForm",
            .title = {"YOUR CONSENT", "ONAY"},
            .text = {"May Quorvex show you ads? This form is a stand-in: your answer stays on this device.",
                     "Quorvex sana reklam gösterebilir mi? Bu bir deneme formudur: yanıtın bu cihazda kalır."},
            .confirmCaption = {"ALLOW", "İZİN VER"},
            .closeCaption = {"REFUSE", "REDDET"},
        },
        answer);
    const bool allowed = co_await answer;
    App().preferences.SetInt(kAdsAllowedKey, allowed ? 1 : 0);
    // An answer uses up the form, so asking again through ShowPrivacyOptionsForm needs a new
    // LoadForm first.
    formLoaded = false;
}

}  // namespace quorvex::platform
