#pragma once

#include <vector>

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::core {
class BackPressableObject;
}
namespace quorvex::menus {
class CommonAvatar;
}

namespace quorvex::online {

class LeaguePanelTopLabel;
class ProfileAvatarButton;

/// Shows the player's name, avatar, tier and statistics, and has a second view in which the first two are changed.
class PlayerProfilePanel final : public core::SingletonBehaviour<PlayerProfilePanel> {
public:
    struct Setup {
        Handle<Canvas> canvas;
        /// The whole window, its edit view and its info view.
        Handle<Node> parentPanel, setPanel, infoPanel;
        Handle<core::BackPressableObject> backKey;
        Handle<Button> backButton, saveButton, setButton, avatarButton, nameButton;
        Handle<menus::CommonAvatar> commonAvatar;
        Handle<LeaguePanelTopLabel> profilePanelTopLabel;
        Handle<Label> nameText, gamesPlayedText, gamesWonText, currentStreakText, highestStreakText, bonusLevelWon;
        /// These appear one after another, within `panelAnimationTime`.
        std::vector<Handle<Node>> frames;
        float panelAnimationTime = 0.5f;
        Handle<TextInput> inputField;
        Handle<Node> content;
        Template<ProfileAvatarButton> buttonPrefab;
    };

    explicit PlayerProfilePanel(Setup setup)
        : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(setup)) {}

    /// With `forceSetPanel` it opens in the edit view. Opening it while it is open does nothing.
    static void OpenClosePanel(bool open, bool forceSetPanel);
    static void ClosePanel() { OpenClosePanel(false, false); }

    /// Whether the player has seen the edit view.
    static bool IsNameAndAvatarAsked();
    static void SetIsNameAndAvatarAsked(bool asked);

private:
    void OnInstanceCreate() override;
    void OnStart() override;

    void Open(bool editing);
    void Close();
    Task<> AnimateFrames();
    void ShowView(bool editing);
    void FillInfoView();
    void FillEditView();
    void CreateAvatarButtons();
    void RefreshAvatar();
    void Select(Handle<ProfileAvatarButton> button);

    void OnPressEdit();
    void OnPressAvatar(int index);
    void OnPressBack();
    void OnPressSave();

    Setup parts;
    std::vector<Handle<ProfileAvatarButton>> avatarButtons;
    Handle<ProfileAvatarButton> selectedButton;
    int selectedSpriteIdx = 0;
};

}  // namespace quorvex::online
