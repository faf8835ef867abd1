/*
 * Runs the profile window, which holds an info view and an edit view in one pop-up. OpenClosePanel
 * finds the instance and opens or closes it, and ShowView fills one view and hides the other.
 * While editing, the chosen avatar lives in `selectedSpriteIdx` and the name in the input field.
 * OnPressSave stores both and sends them on, while OnPressBack drops them and returns to the info
 * view.
 */
#include "online/profile/player_profile_panel.h"

#include "core/back_press/back_press_manager.h"
#include "core/back_press/back_pressable_object.h"
#include "core/player/player_identity_data.h"
#include "core/ui/pop_in_out.h"
#include "flow/feedback/audio_manager.h"
#include "flow/levels/level_loader.h"
#include "menus/avatar/avatar_system_manager.h"
#include "menus/avatar/common_avatar.h"
#include "menus/streak/streak_system_controller.h"
#include "online/league/league_panel_top_label.h"
#include "online/league/my_nakama_manager.h"
#include "online/profile/profile_avatar_button.h"
#include "services/ads/my_ad_manager.h"

namespace quorvex::online {
namespace {

using core::PlayerIdentityData;
using flow::AudioManager;
using menus::AvatarSystemManager;

constexpr std::string_view kAskedKey = "profile_asked";
constexpr float kPopSeconds = 0.25f;

}  // namespace

void PlayerProfilePanel::OpenClosePanel(bool open, bool forceSetPanel) {
    PlayerProfilePanel* panel = Find();
    // Nothing happens without an instance, or when the window is already in the wanted state, so a
    // repeated call to open it does not restart the animation.
    if (!panel || panel->parts.parentPanel->IsActive() == open) return;
    open ? panel->Open(forceSetPanel) : panel->Close();
}

bool PlayerProfilePanel::IsNameAndAvatarAsked() {
    return App().preferences.GetInt(kAskedKey) == 1;
}

void PlayerProfilePanel::SetIsNameAndAvatarAsked(bool asked) {
    App().preferences.SetInt(kAskedKey, asked ? 1 : 0);
}

void PlayerProfilePanel::OnInstanceCreate() {
    // The canvas stays hidden until Open shows it, and Close hides it again after its tween.
    parts.canvas->visible = false;
    parts.commonAvatar->OnEnableEvent.Subscribe(*this, &PlayerProfilePanel::RefreshAvatar);
    AvatarSystemManager::OnAvatarUpdateEvent().Subscribe(*this, &PlayerProfilePanel::RefreshAvatar);
}

void PlayerProfilePanel::OnStart() {
    parts.backButton->onClick.Subscribe(*this, &PlayerProfilePanel::OnPressBack);
    parts.backKey->onBack.Subscribe(*this, &PlayerProfilePanel::OnPressBack);
    parts.saveButton->onClick.Subscribe(*this, &PlayerProfilePanel::OnPressSave);
    for (const auto& button : {parts.setButton, parts.avatarButton, parts.nameButton}) {
        button->onClick.Subscribe(*this, &PlayerProfilePanel::OnPressEdit);
    }
}

void PlayerProfilePanel::Open(bool editing) {
    // The ad manager may be absent, and the window then opens without a banner.
    if (auto* ads = services::MyAdManager::Find()) ads->ShowBanner();
    Node& window = *parts.parentPanel;
    KillTweens(window);
    core::TakePresses(window, true);
    window.scale = Vec2{0};
    parts.canvas->visible = true;
    window.SetActive(true);
    // The frames come in one by one when the window opens on the info view. Returning from the
    // edit view goes through ShowView alone and does not replay them.
    if (!editing) StartRoutine(AnimateFrames());
    tween::Scale(window, 1, kPopSeconds).SetEase(Ease::OutBack);
    ShowView(editing);
}

void PlayerProfilePanel::Close() {
    if (auto* ads = services::MyAdManager::Find()) ads->HideBanner();
    Node& window = *parts.parentPanel;
    // The opening tween may still be running and would pull the scale the other way.
    KillTweens(window);
    core::TakePresses(window, false);
    window.scale = Vec2{1};
    // The window is deactivated only once it has shrunk, since doing it at once would hide the
    // animation.
    tween::Scale(window, 0, kPopSeconds).SetEase(Ease::InBack).OnComplete(*this, [this] {
        parts.parentPanel->SetActive(false);
        parts.canvas->visible = false;
    });
}

Task<> PlayerProfilePanel::AnimateFrames() {
    // All frames are hidden before the first wait, so none shows ahead of its turn.
    for (const auto& frame : parts.frames) {
        frame->SetActive(false);
        frame->scale = Vec2{0};
    }
    for (const auto& frame : parts.frames) {
        // The time is shared out among the frames. With 0.6 seconds and six frames, one starts
        // every 0.1 seconds, and the last still needs its own 0.25 seconds to grow. With no frames
        // the loop body, and so the division, is not reached.
        co_await WaitForSeconds(parts.panelAnimationTime / static_cast<float>(parts.frames.size()));
        frame->SetActive(true);
        tween::Scale(*frame, 1, kPopSeconds).SetEase(Ease::OutBack);
    }
}

void PlayerProfilePanel::ShowView(bool editing) {
    parts.profilePanelTopLabel->SetTier(PlayerIdentityData::PlayerTierLocalEncrypted());
    // The view is filled before it is activated below, so it does not show old values first.
    editing ? FillEditView() : FillInfoView();
    parts.setPanel->SetActive(editing);
    parts.infoPanel->SetActive(!editing);
    parts.setButton->SetActive(!editing);
}

void PlayerProfilePanel::FillInfoView() {
    using flow::LevelLoader;
    using Streak = menus::StreakSystemController;
    RefreshAvatar();
    parts.nameText->SetText(PlayerIdentityData::PlayerNameLocal());
    parts.gamesPlayedText->SetText(std::to_string(LevelLoader::TotalMainLevelsPlayed()));
    parts.gamesWonText->SetText(std::to_string(LevelLoader::TotalMainLevelsWon()));
    parts.currentStreakText->SetText(std::to_string(Streak::CurrentStreakPointIdx()));
    // A streak that came back from the account was reached on another install, which kept the best one.
    const int best = std::max(Streak::MaximumStreakPointFirstTimeRewardGivenBefore(), Streak::CurrentStreakPointIdx());
    parts.highestStreakText->SetText(std::to_string(best));
    parts.bonusLevelWon->SetText(std::to_string(LevelLoader::TotalBonusLevelsWon()));
}

// A choice that was not saved is dropped, so the highlight goes back to the avatar that Save would store.
void PlayerProfilePanel::FillEditView() {
    // The buttons are made when the edit view is first needed, and are kept for later visits.
    if (avatarButtons.empty()) CreateAvatarButtons();
    parts.inputField->SetText(PlayerIdentityData::PlayerNameLocal());
    selectedSpriteIdx = AvatarSystemManager::CurrentAvatarIndex();
    // The stored index may lie outside the list, and `operator[]` does not check. Such an index
    // selects no button.
    if (selectedSpriteIdx >= 0 && selectedSpriteIdx < std::ssize(avatarButtons)) {
        Select(avatarButtons[selectedSpriteIdx]);
    }
}

void PlayerProfilePanel::CreateAvatarButtons() {
    // Buttons are added in the order of the sprites, so a button's place in `avatarButtons` is its
    // avatar's index. FillEditView and OnPressAvatar rely on that.
    for (int index = 0; const Sprite* sprite : AvatarSystemManager::AvatarSprites()) {
        ProfileAvatarButton& button = parts.buttonPrefab(*parts.content);
        button.GetNode().name = fmt::format("Avatar_{}", index);
        // The index is captured by value, so each button keeps its own number while the loop
        // counts on.
        button.Initialize(sprite, [this, index] { OnPressAvatar(index); });
        avatarButtons.emplace_back(button);
        ++index;
    }
    // Reaching the edit view once counts as having been asked, even if the player then leaves
    // without saving.
    SetIsNameAndAvatarAsked(true);
}

void PlayerProfilePanel::RefreshAvatar() {
    parts.commonAvatar->UpdateCurrentAvatar();
}

void PlayerProfilePanel::Select(Handle<ProfileAvatarButton> button) {
    // Pressing the selected avatar again changes nothing. Without this check the button would be
    // switched off and on again.
    if (button == selectedButton) return;
    if (selectedButton) selectedButton->Highlight(false);
    selectedButton = std::move(button);
    selectedButton->Highlight(true);
}

// The avatar shows in both views, and a tap on it must not throw away what is being edited.
void PlayerProfilePanel::OnPressEdit() {
    if (!parts.setPanel->IsActive()) ShowView(/*editing=*/true);
}

// This is a preview: the avatar on show and the selection change, but nothing is stored until
// OnPressSave.
void PlayerProfilePanel::OnPressAvatar(int index) {
    AudioManager::PlayGenericButtonSound();
    parts.commonAvatar->SetAvatar(AvatarSystemManager::GetAvatarSpriteByIdx(index),
                                  AvatarSystemManager::CurrentFrameSprite());
    selectedSpriteIdx = index;
    Select(avatarButtons.at(index));
}

// Going back takes two steps from the edit view, first to the info view and then out of the
// window.
void PlayerProfilePanel::OnPressBack() {
    AudioManager::PlayGenericButtonSound();
    // Puts the current avatar back in place of one that was only previewed.
    RefreshAvatar();
    if (!parts.setPanel->IsActive()) return ClosePanel();
    ShowView(/*editing=*/false);
    // The back key takes a panel off its stack, but this one is still open.
    if (auto* backKey = core::BackPressManager::Find()) backKey->AddToBackPressStack(*parts.backKey);
}

// The avatar and the name are stored first, because the account update and the score submission
// are given no values, and the info view reads the name back from the device.
void PlayerProfilePanel::OnPressSave() {
    AudioManager::PlayGenericButtonSound();
    // Only the avatar's index comes from the edit view. Colour and frame are written back as they
    // were.
    AvatarSystemManager::SetAvatarURL(AvatarSystemManager::GenerateAvatarData(
        selectedSpriteIdx, AvatarSystemManager::CurrentColorIndex(), AvatarSystemManager::CurrentFrameIndex()));
    PlayerIdentityData::SetPlayerNameLocal(parts.inputField->Text());
    MyNakamaManager::UpdateUserAccountNameAndAvatarAsync();
    MyNakamaManager::SubmitCurrentLeagueScore();
    ShowView(/*editing=*/false);
    SetIsNameAndAvatarAsked(true);
}

}  // namespace quorvex::online
