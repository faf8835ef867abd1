#pragma once

#include "engine/engine.h"
#include "platform/ads/consent_service.h"

namespace quorvex::devtools {

/// Makes the consent service forget its answer, and opens and closes a tab with the privacy settings.
class TarvelGdprTester final : public Component {
public:
    struct Setup {
        Handle<Button> resetConsentButton, openSettingsButton, closeSettingsButton;
        Handle<Node> settingsTab;
    };

    explicit TarvelGdprTester(Setup setup) : ui(std::move(setup)) {}

private:
    void OnCreate() override {
        ui.resetConsentButton->onClick.Subscribe(*this, [] { Service<platform::ConsentService>().Reset(); });
        ui.openSettingsButton->onClick.Subscribe(*this, [this] { ui.settingsTab->SetActive(true); });
        ui.closeSettingsButton->onClick.Subscribe(*this, [this] { ui.settingsTab->SetActive(false); });
    }

    Setup ui;
};

}  // namespace quorvex::devtools
