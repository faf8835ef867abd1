#pragma once

#include "menus/avatar/common_avatar.h"

namespace quorvex::menus {

/// The menu's button that wears the player's avatar, and follows the chosen portrait and the streak's frame.
class AvatarShortcut final : public Component {
public:
    struct Setup {
        Handle<Button> profilePanelButton;
        Handle<CommonAvatar> commonAvatar;
    };

    explicit AvatarShortcut(Setup setup) : parts(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void Refresh() { parts.commonAvatar->UpdateCurrentAvatar(); }
    static void OnPressAvatarButton();

    Setup parts;
};

}  // namespace quorvex::menus
