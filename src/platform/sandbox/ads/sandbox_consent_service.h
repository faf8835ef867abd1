#pragma once

#include "engine/engine.h"
#include "platform/ads/consent_service.h"

namespace quorvex::platform {

/// A consent service that needs a form only where it is told so, and remembers the player's answer. It fails while the
/// device is offline. The section "consent" of `sandbox.json`, defaults first:
///
///     "region": "other" | "eea"     "update": "ok" | "fail"     "form": "ok" | "fail"
class SandboxConsentService final : public ConsentService, public Object {
public:
    void Update(const ConsentRequest& request, Completion onUpdated) override;
    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    void Reset() override;

    void LoadAndShowFormIfRequired(Completion onDismissed) override;
    bool IsFormAvailable() const override { return formLoaded; }
    void LoadForm(Completion onLoaded) override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;

private:
    Task<Error> FindRegion();
    Task<Error> FetchForm();
    Task<Error> AskIfRequired();
    Task<Error> Ask();
    Task<> PresentForm();

    /// Unknown until an update has succeeded.
    std::optional<bool> needsConsent;
    bool formLoaded = false;
    /// Whoever asks while the form is up waits for the same answer.
    TaskHandle form;
};

}  // namespace quorvex::platform
