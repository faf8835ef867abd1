#pragma once

#include "engine/engine.h"

namespace quorvex::services {

/// The game's own privacy notice, with the do-not-sell switch.
class CustomGdpr final : public Component {
public:
    struct Setup {
        Handle<Label> headerText, descriptionText, acceptText, consentText;
        Handle<Button> acceptButton;
    };

    explicit CustomGdpr(Setup setup) : ui(std::move(setup)) {}

    void Open();
    void Close() { SetActive(false); }

private:
    void OnCreate() override;
    void LocalizeTexts() const;

    Setup ui;
};

}  // namespace quorvex::services
