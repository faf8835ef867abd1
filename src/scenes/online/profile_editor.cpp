/*
 * Builds the account editor as a popup layer with a hidden veil that holds the window. The tab
 * component is on the veil and goes away with it, while the manager is on the layer, which stays
 * active, and reaches the tab through its setup. Both are given the same input field, so they work
 * on one typed name.
 */
#include "scenes/online/profile_editor.h"

#include "core/ui/elements/close_tab_button.h"
#include "menus/avatar/avatar_system_manager.h"
#include "online/profile_editor/player_profile_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/online/profile_panel.h"

namespace quorvex::scenes {
namespace {

constexpr int kChoiceColumns = 4;

// Handed to the tab as a function and not called here: it makes a single choice in the grid it is
// given. The avatar and frame named here are only starting pictures.
online::PlayerProfileAvatarButton& BuildAvatarButton(Node& grid) {
    const auto button = kit::TouchArea(grid, "", Vec2{176});
    const auto avatar = kit::Avatar(kit::FaceOf(button), "", 190, "avatar/avatar_0", "avatar/frame_silver");
    return button.GetNode().Add<online::PlayerProfileAvatarButton>(avatar.portrait);
}

}  // namespace

void BuildProfileEditor(Node& root) {
    Node& layer = kit::Layer(root, "", kit::order::kPopups);
    Node& veil = kit::Veil(layer, "PlayerProfileTab").Hidden();
    Node& window = kit::Window(veil, "", LocalizationContents::PROFILE, kit::Violet);
    // The veil is what opens and closes, so the window inside must already be on.
    window.SetActive(true);
    kit::CloseButton(window).GetNode().Add<core::CloseTabButton>();

    Node& showcase = kit::Panel(window, "", {kit::kContentWidth, 330});
    kit::Glow(showcase, Vec2{360}).At(anchor::kCenter, {0, 12});
    const auto avatar = kit::Avatar(showcase, "", 290);
    const auto inputField = kit::TextField(window, "inputField", LocalizationContents::TYPE_YOUR_NAME, kLongestName);
    auto& tab = veil.Add<online::PlayerProfileTab>({
        .avatarButtonPrefab = BuildAvatarButton,
        .content = kit::Grid(window, "content", kChoiceColumns, kit::kContentWidth),
        .inputField = inputField,
        .playerAvatarImage = avatar.portrait.Named("playerAvatarImage"),
    });
    kit::Button(window, "saveButton", LocalizationContents::SAVE, kit::Green, {380, 160})
        .GetNode()
        .Add<online::PlayerProfileSaveButton>();

    // Comes last because it needs the finished tab.
    layer.Add<online::PlayerProfileManager>({.playerProfileAvatars = {menus::AvatarSystemManager::AvatarSprites()},
                                             .playerProfileTab = tab,
                                             .inputField = inputField});
}

}  // namespace quorvex::scenes
