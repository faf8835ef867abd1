/*
 * Runs the settings window from opening to closing, and holds the static entry points to it, to
 * the burger strip and to the help mail. Open loads the current settings into the switches before
 * the panel pops in, and each switch then writes through the setter it was given. Close refuses
 * presses at once but leaves the panel active until it has shrunk, so the panel's active flag and
 * `closing` together decide which calls count.
 */
#include "menus/settings/settings_panel.h"

#include "core/localization/localization_manager.h"
#include "core/ui/pop_in_out.h"
#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "menus/settings/hamburger_menu_controller.h"
#include "menus/settings/setting_button.h"
#include "menus/settings/social_links.h"
#include "platform/backend/http.h"
#include "platform/device.h"
#include "platform/outbound/link_opener.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/my_ad_manager.h"
#include "services/maker_links.h"
#include "services/notifications/fcm_notification_manager.h"

namespace quorvex::menus {
namespace {

using core::LocalizationManager;
using flow::AudioManager;
using services::MakerLinks;
using services::MyAdManager;

constexpr float kPopSeconds = 0.25f;

void OpenPage(std::string address) {
    Service<platform::LinkOpener>().Open(std::move(address));
    AudioManager::PlaySettingsButtonSound();
}

// The index is looked up in core::kLanguages, so the rows of the drop-down have to stand in that
// order.
void OnLanguageChosen(int index) {
    AudioManager::PlaySettingsButtonSound();
    LocalizationManager::SetCurrentLanguage(core::kLanguages.at(index));
}

/// A language that the game does not speak goes by its code.
std::string LanguageName(const std::string& code) {
    const auto known = std::ranges::find(core::kLanguages, code, core::CodeOf);
    return known == core::kLanguages.end() ? code : std::string(NameOf(*known));
}

}  // namespace

bool SettingsPanel::IsNotificationsOn() {
    return services::FCMNotificationManager::IsNotificationsOn();
}

void SettingsPanel::SetIsNotificationsOn(bool on) {
    services::FCMNotificationManager::SetIsNotificationsOn(on);
}

// The burger menu's switch goes through this same pair, so whichever menu is opened next shows
// what the other one set.
bool SettingsPanel::IsVibrationOn() {
    return flow::HapticsController::IsVibrationOn();
}

void SettingsPanel::SetIsVibrationOn(bool on) {
    flow::HapticsController::SetIsVibrationOn(on);
}

void SettingsPanel::OpenSettingsPanel(bool on) {
    if (SettingsPanel* settings = Find()) settings->OnOpenSettingsPanel(on);
}

void SettingsPanel::OpenBurgerPanel(bool on) {
    if (const SettingsPanel* settings = Find()) settings->parts.burgerMenuRoot->OnOpenBurgerPanel(on);
}

void SettingsPanel::SendEmail() {
    using enum core::LocalizationContents;
    AudioManager::PlaySettingsButtonSound();
    const std::string address = MakerLinks::Load().helpMail;
    // With no address set up, the press ends after its sound.
    if (address.empty()) return;
    const auto& device = Service<platform::Device>();
    const std::string body =
        LocalizationManager::Text(SUPPORT_DESCRIPTION, device.Model(), device.OperatingSystem(), App().version) +
        "\nSystem Language: " + LanguageName(device.Language());
    // Subject and body are escaped one by one: a bare `&` in a device name, for instance, would
    // end the body there.
    Service<platform::LinkOpener>().Open(fmt::format("mailto:{}?subject={}&body={}", address,
                                                     MyEscapeURL(LocalizationManager::Text(SUPPORT_TITLE)),
                                                     MyEscapeURL(body)));
}

std::string SettingsPanel::MyEscapeURL(std::string_view text) {
    return platform::EscapeUrl(text);
}

void SettingsPanel::OnInstanceCreate() {
    EnlistIntoStateHandlers();
    BindButtons();
    parts.versionText->SetText("v" + App().version);
}

void SettingsPanel::OnApplicationPause(bool paused) {
    // The canvas stays visible until the closing tween ends, so a pause while the window shrinks
    // counts as well.
    if (paused && (parts.canvas->visible || parts.burgerMenuRoot->GetNode().IsActive())) {
        services::AppOpenAdManager::SetSafeExit(0);
    }
}

void SettingsPanel::OnGameStateEnter(flow::GameStates, flow::GameStates toState, const flow::TransitionInfoPtr&) {
    if (toState == flow::GameStates::MainMenu) OpenBurgerPanel(false);
}

void SettingsPanel::BindButtons() {
    parts.backButton->onClick.Subscribe(*this, [this] {
        AudioManager::PlaySettingsButtonSound();
        Close();
    });
    // The back key presses the button itself, so both ways out share the sound and Close.
    parts.backPressable->onBack.Subscribe(*parts.backButton, &Button::Press);
    parts.privacyPolicyButton->onClick.Subscribe(*this, [] { OpenPage(MakerLinks::Load().privacyPolicy); });
    parts.termsOfUseButton->onClick.Subscribe(*this, [] { OpenPage(MakerLinks::Load().termsOfUse); });
    parts.languageDropMenu->onValueChanged.Subscribe(*this, OnLanguageChosen);
}

void SettingsPanel::Open() {
    // The panel is still active while it shrinks, so a call to open it during that quarter second
    // is ignored.
    if (parts.panel->IsActive()) return;
    // Init calls the setter with the value just read, so opening the window writes each setting
    // back unchanged.
    parts.soundButton->Init(AudioManager::Is_Sound_ON(), AudioManager::SetIs_Sound_ON);
    parts.musicButton->Init(AudioManager::Is_Music_ON(), AudioManager::SetIs_Music_ON);
    parts.notificationButton->Init(IsNotificationsOn(), SetIsNotificationsOn);
    parts.vibrationButton->Init(IsVibrationOn(), SetIsVibrationOn);
    // A notification would run OnLanguageChosen, which plays the click sound and sets the language
    // again.
    parts.languageDropMenu->SetValueWithoutNotify(static_cast<int>(LocalizationManager::CurrentLanguage()));
    parts.socialLinks->ShowUnpaidBonuses();
    if (MyAdManager* ads = MyAdManager::Find()) ads->ShowBanner();

    closing = false;
    core::TakePresses(*parts.panel, true);
    // The pop grows from nothing, so the scale is reset before the panel becomes visible.
    parts.panel->scale = Vec2{0};
    parts.canvas->visible = true;
    parts.panel->SetActive(true);
    parts.backPressable->SetEnabled(true);
    // A window closed and reopened quickly may still have the last opening's routine popping rows.
    rowAnimation.Stop();
    rowAnimation = StartRoutine(PopRowsIn());
    tween::Scale(*parts.panel, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void SettingsPanel::Close() {
    // `closing` stays true until the next Open, so a second press during the shrink neither
    // restarts the tween nor hides the banner again.
    if (!parts.panel->IsActive() || std::exchange(closing, true)) return;
    if (MyAdManager* ads = MyAdManager::Find()) ads->HideBanner();
    parts.backPressable->SetEnabled(false);
    core::TakePresses(*parts.panel, false);
    // Ends an opening pop that is still running, which would pull the scale the other way.
    KillTweens(*parts.panel);
    tween::Scale(*parts.panel, 0, kPopSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
        parts.panel->SetActive(false);
        parts.canvas->visible = false;
    });
}

// Hides all rows first, then starts one after each interval. With 4 rows and 0.5 seconds they
// start at 0.125, 0.25, 0.375 and 0.5, and the last is at full size at about 0.75.
Task<> SettingsPanel::PopRowsIn() {
    for (const auto& row : parts.frames) {
        KillTweens(*row);
        row->scale = Vec2{0};
    }
    const float interval = parts.panelAnimationTime / static_cast<float>(parts.frames.size());
    for (const auto& row : parts.frames) {
        co_await WaitForSeconds(interval);
        tween::Scale(*row, 1, kPopSeconds).SetEase(Ease::OutBack);
    }
}

}  // namespace quorvex::menus
