/*
 * Puts a touch area of 152 under a node of its own, hangs the avatar, larger at 190, on the
 * button's face, and hands both to AvatarShortcut.
 */
#include "scenes/hud/avatar_shortcut_button.h"

#include "menus/avatar/avatar_shortcut.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {

Node& BuildAvatarShortcut(Node& page) {
    Node& node = page.AddChild("AvatarShortcut");
    const auto button = kit::TouchArea(node, "profilePanelButton", Vec2{152});
    const auto avatar = kit::Avatar(kit::FaceOf(button), "commonAvatar", 190);
    node.Add<menus::AvatarShortcut>({
        .profilePanelButton = button,
        .commonAvatar = avatar.node.Add<menus::CommonAvatar>({avatar.portrait, avatar.frame}),
    });
    return node;
}

}  // namespace quorvex::scenes
