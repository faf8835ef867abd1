#pragma once

#include "menus/settings/on_off_button.h"

namespace quorvex::menus {

/// The sliding switch of the settings panel.
class SettingButton final : public OnOffButton {
public:
    struct Setup {
        Handle<Button> settingButton;
        /// Where the cursor rests while on and while off; siblings of it.
        Handle<Node> rightPosition, leftPosition;
        Handle<Node> cursor;
        Handle<Image> onImage, offImage;
    };

    explicit SettingButton(Setup setup) : OnOffButton(setup.settingButton), parts(std::move(setup)) {}

private:
    void Show(bool on) override;

    Setup parts;
};

}  // namespace quorvex::menus
