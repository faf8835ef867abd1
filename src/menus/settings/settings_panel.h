#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "flow/state/state_handler.h"

namespace quorvex::core {
class BackPressableObject;
}  // namespace quorvex::core

namespace quorvex::menus {

class HamburgerMenuController;
class SettingButton;
class SocialLinks;

/// The menu's settings window, and the way to the burger menu that stands in for it during a level.
class SettingsPanel final : public core::SingletonBehaviour<SettingsPanel>, public flow::IStateHandler {
public:
    struct Setup {
        /// The part that scales, and what holds it together with its veil.
        Handle<Node> panel;
        Handle<Canvas> canvas;
        Handle<SettingButton> soundButton, musicButton, notificationButton, vibrationButton;
        Handle<SocialLinks> socialLinks;
        Handle<Button> privacyPolicyButton, termsOfUseButton, backButton;
        /// The rows, which pop in one after another within `panelAnimationTime`.
        std::vector<Handle<Node>> frames;
        float panelAnimationTime = 0.5f;
        Handle<Label> versionText;
        Handle<HamburgerMenuController> burgerMenuRoot;
        Handle<Dropdown> languageDropMenu;
        Handle<core::BackPressableObject> backPressable;
    };

    explicit SettingsPanel(Setup setup)
        : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(setup)) {}

    static bool IsNotificationsOn();
    static void SetIsNotificationsOn(bool on);
    static bool IsVibrationOn();
    static void SetIsVibrationOn(bool on);

    /// These two do nothing without an instance.
    static void OpenSettingsPanel(bool on);
    static void OpenBurgerPanel(bool on);
    void OnOpenSettingsPanel(bool on) { on ? Open() : Close(); }

    /// Starts a mail to the help desk that says what the game runs on.
    static void SendEmail();
    static std::string MyEscapeURL(std::string_view text);

private:
    void OnInstanceCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnGameStateEnter(flow::GameStates fromState, flow::GameStates toState,
                          const flow::TransitionInfoPtr& info) override;

    void BindButtons();
    void Open();
    void Close();
    Task<> PopRowsIn();

    Setup parts;
    TaskHandle rowAnimation;
    bool closing = false;
};

}  // namespace quorvex::menus
