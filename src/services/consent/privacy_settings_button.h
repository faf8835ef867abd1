#pragma once

#include "services/consent/tarvel_gdpr_manager.h"

namespace quorvex::services {

/// Opens the privacy screen that applies to the player, and hides itself where none does.
class PrivacySettingsButton final : public Component {
public:
    struct Setup {
        Handle<Button> button;
        Handle<Label> label;
        bool autoLocalization = true;
    };

    explicit PrivacySettingsButton(Setup setup) : ui(std::move(setup)) {}

    void OnClick();

private:
    void OnCreate() override;
    Task<> ShowIfNeeded();

    Setup ui;
};

}  // namespace quorvex::services
