/*
 * Shows the privacy notice in the device's language and hides it when the accept button is
 * clicked. The texts are set again at each opening, before the notice becomes active, so a change
 * of device language is picked up.
 */
#include "services/consent/custom_gdpr.h"

#include "services/consent/consent_texts.h"

namespace quorvex::services {

void CustomGdpr::OnCreate() {
    ui.acceptButton->onClick.Subscribe(*this, &CustomGdpr::Close);
}

void CustomGdpr::Open() {
    LocalizeTexts();
    SetActive(true);
}

void CustomGdpr::LocalizeTexts() const {
    const ConsentTexts& texts = ConsentTexts::ForDevice();
    ui.headerText->SetText(texts.header);
    ui.descriptionText->SetText(texts.Description());
    ui.acceptText->SetText(texts.accept);
    ui.consentText->SetText(texts.doNotSell);
}

}  // namespace quorvex::services
