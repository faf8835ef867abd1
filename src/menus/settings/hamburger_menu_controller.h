#pragma once

#include "core/back_press/back_pressable_object.h"
#include "menus/settings/burger_setting_button.h"

namespace quorvex::menus {

/// The strip that unrolls from the HUD's burger button in a level: three switches and the way home. Any other press
/// rolls it up again. Its node is the strip, and is active only while that shows.
class HamburgerMenuController final : public Component {
public:
    struct Setup {
        /// Has the size of the open strip.
        Handle<Node> burgerMenuExtendRef;
        Handle<Button> closeButtonBurger;
        Handle<BurgerSettingButton> soundButtonBurger, musicButtonBurger, vibrationButtonBurger;
        Handle<Button> homeButtonBurger;
        Handle<core::BackPressableObject> backPressable;
    };

    explicit HamburgerMenuController(Setup setup) : parts(std::move(setup)) {}

    /// Ignored while the strip is moving.
    void OnOpenBurgerPanel(bool on) { on ? Open() : Close(); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Open();
    /// The burger button comes back once the strip has rolled up, unless a popup has taken it over meanwhile.
    void Close(bool showsSettingsButton = true);
    void OnPressHome();
    bool IsTouchOnMenu() const;

    Setup parts;
    /// Fully open, and at rest.
    bool ON = false;
};

}  // namespace quorvex::menus
