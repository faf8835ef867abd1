/*
 * Builds the consent manager with its privacy notice, and the button for the privacy settings. The
 * notice is a hidden layer that holds a veil and a window. Its title, caption and button labels
 * are created without text and handed to CustomGdpr together with the accept button. A back press
 * on the notice is wired to CustomGdpr::Close.
 */
#include "scenes/consent/consent_screens.h"

#include "core/back_press/back_pressable_object.h"
#include "services/consent/custom_gdpr.h"
#include "services/consent/custom_gdpr_switch_toggle.h"
#include "services/consent/custom_gdpr_terms_and_privacy_tmp.h"
#include "services/consent/privacy_settings_button.h"

namespace quorvex::scenes {
namespace {

using namespace services;

/// Gives the switch's caption. The whole row takes the tap.
Handle<Label> BuildDoNotSellRow(Node& window) {
    constexpr auto kOn = "ui/toggle_on", kOff = "ui/toggle_off";
    Node& row = kit::CardInset(window, "doNotSellToggle", {kit::kContentWidth, 190});
    // Starts in the off look: the off background here, and the knob 42 to the left of the track's
    // middle below.
    const auto track = kit::Picture(row, "backgroundImage", kOff).At(anchor::kRight, {-120, 0});
    row.Add<CustomGdprSwitchToggle>({
        .toggle = row.Add<Toggle>(),
        .handle = kit::Picture(track, "handle", "ui/toggle_knob").At(anchor::kCenter, {-42, 0}),
        .backgroundImage = track,
        .onBackground = kOn,
        .offBackground = kOff,
    });
    // The right inset of 224 keeps the caption off the track, which is placed 120 in from the
    // row's right edge.
    return kit::Text(row, "consentText", "", kit::OnCream(36).Left().Wrapped()).Stretch({32, 12, 224, 12});
}

CustomGdpr& BuildCustomGdpr(Node& parent) {
    Node& notice = kit::Layer(parent, "CustomGdpr", kit::order::kWaitingOverlay).Hidden();
    kit::Veil(notice);
    Node& window = kit::Window(notice, "", "", kit::Violet);
    const auto description = kit::Paragraph(window, "", "descriptionText");
    description.GetNode().Add<CustomGdprTermsAndPrivacyTMP>();
    const auto consentText = BuildDoNotSellRow(window);
    const auto acceptButton = kit::Button(window, "acceptButton", "", kit::Green, {kit::kContentWidth, 160});
    // The notice around it does the hiding, so the window itself is left active and shows as soon
    // as the notice does.
    window.SetActive(true);

    auto& customGdpr = notice.Add<CustomGdpr>({
        .headerText = kit::TitleOf(window),
        .descriptionText = description,
        .acceptText = kit::LabelOf(acceptButton),
        .consentText = consentText,
        .acceptButton = acceptButton,
    });
    notice.Add<core::BackPressableObject>().onBack.Subscribe(customGdpr, &CustomGdpr::Close);
    return customGdpr;
}

}  // namespace

void BuildConsentManager(Node& parent) {
    Node& manager = kit::Group(parent, "TarvelGdprManager");
    manager.Add<TarvelGdprManager>({.customGdpr = BuildCustomGdpr(manager)});
}

kit::ButtonPiece BuildPrivacySettingsButton(Node& parent) {
    auto button = kit::TextButton(parent, "privacySettingsButton", LocalizationContents::PRIVACY_SETTNGS)
                      .Sized({kit::kContentWidth, kit::kTouchArea.y});
    button.GetNode().Add<PrivacySettingsButton>({.button = button, .autoLocalization = false});
    return button;
}

}  // namespace quorvex::scenes
