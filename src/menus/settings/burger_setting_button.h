#pragma once

#include "menus/settings/on_off_button.h"

namespace quorvex::menus {

/// A switch of the burger menu: an icon that is struck out while its setting is off.
class BurgerSettingButton final : public OnOffButton {
public:
    struct Setup {
        Handle<Button> settingButton;
        Handle<Node> offImage;
    };

    explicit BurgerSettingButton(Setup setup) : OnOffButton(setup.settingButton), offImage(std::move(setup.offImage)) {}

private:
    void Show(bool on) override { offImage->SetActive(!on); }

    Handle<Node> offImage;
};

}  // namespace quorvex::menus
