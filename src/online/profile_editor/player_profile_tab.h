#pragma once

#include <string_view>

#include "core/ui/elements/fading_tab_base.h"

namespace quorvex::online {

class PlayerProfileAvatarButton;

/// The profile editor's face: a name field, the chosen avatar, and a grid of all of them.
class PlayerProfileTab final : public core::FadingTabBase {
public:
    struct Setup {
        Template<PlayerProfileAvatarButton> avatarButtonPrefab;
        Handle<Node> content;
        Handle<TextInput> inputField;
        Handle<Image> playerAvatarImage;
    };

    explicit PlayerProfileTab(Setup setup) : parts(std::move(setup)) {}

    /// Closes the tab and fills its grid.
    void Initialize();
    using FadingTabBase::Open;
    void Open(std::string_view name, int avatarIndex);
    void UpdatePlayerAvatar(int index) const;

private:
    Setup parts;
};

}  // namespace quorvex::online
