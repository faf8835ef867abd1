#pragma once

#include <vector>

#include "menus/home/main_menu_logo_lamp.h"

namespace quorvex::menus {

/// Makes the lamps around the title flare up, a few at a time and in no order.
class MainMenuLogo final : public Component {
public:
    struct Setup {
        /// Each plays once at a lamp, and then moves on to another.
        std::vector<Handle<MainMenuLogoLamp>> lamps;
        std::vector<Vec2> lampPoints;
    };

    explicit MainMenuLogo(Setup setup) : parts(std::move(setup)) {}

private:
    void OnEnable() override;
    Task<> Flare(Handle<MainMenuLogoLamp> lamp, float delay);

    Setup parts;
};

}  // namespace quorvex::menus
