/*
 * Shows a button only where a privacy screen applies, and opens that screen on a click. The type
 * is looked up again at each click, so a consent status that has changed since creation is
 * respected.
 */
#include "services/consent/privacy_settings_button.h"

#include "services/consent/consent_texts.h"

namespace quorvex::services {
namespace {

Task<> OpenPrivacyScreen() {
    const TarvelGdprType type = co_await TarvelGdprManager::GdprType();
    if (type == TarvelGdprType::Default) TarvelGdprManager::ShowPrivacyOptionsForm();
    if (type == TarvelGdprType::Custom) TarvelGdprManager::OpenCustomGdpr();
}

}  // namespace

void PrivacySettingsButton::OnCreate() {
    ui.button->onClick.Subscribe(*this, &PrivacySettingsButton::OnClick);
    if (ui.autoLocalization) ui.label->SetText(ConsentTexts::ForDevice().privacySettings);
    StartTask(ShowIfNeeded());
}

Task<> PrivacySettingsButton::ShowIfNeeded() {
    Task<TarvelGdprType> lookup = TarvelGdprManager::GdprType();
    // Hidden only while the answer is still pending, so the button neither appears for a player it
    // does not concern nor flickers when the answer is already there.
    if (!lookup.Done()) ui.button->SetActive(false);
    const TarvelGdprType type = co_await lookup;
    ui.button->SetActive(type != TarvelGdprType::None);
}

void PrivacySettingsButton::OnClick() {
    StartTask(OpenPrivacyScreen());
}

}  // namespace quorvex::services
