#include "online/profile_editor/player_profile_manager.h"

#include "menus/avatar/avatar_system_manager.h"
#include "online/gateway/nakama_manager.h"
#include "online/waiting/with_spinner.h"

namespace quorvex::online {
namespace {

/// The editor offers no frames, so every save draws one of the first few.
constexpr int kFrameChoices = 5;

}  // namespace

void PlayerProfileManager::OpenPlayerProfile(std::function<void()> onSaved) {
    // An edit that could not be sent yet is what the account is to hold.
    const NakamaManager::ProfileEdit profile = NakamaManager::Instance()->AccountProfileToBe();
    profileSaveCallback = std::move(onSaved);
    selectedAvatarIndex = NakamaManager::AvatarIndexOf(profile.avatarUrl.value_or(""));
    parts.playerProfileTab->Open(profile.displayName.value_or(""), selectedAvatarIndex);
}

void PlayerProfileManager::SelectAvatar(int index) {
    parts.playerProfileTab->UpdatePlayerAvatar(index);
    selectedAvatarIndex = index;
}

Task<> PlayerProfileManager::Save() {
    co_await WithSpinner(UpdateAccount());
    parts.playerProfileTab->Close();
    // A copy, because the callback may open the editor again.
    if (const auto onSaved = profileSaveCallback) onSaved();
}

Task<> PlayerProfileManager::UpdateAccount() const {
    const int frameColor = App().dice.Range(0, kFrameChoices), frame = App().dice.Range(0, kFrameChoices);
    // The field is also empty when the editor opened before the account arrived, whose name must not be erased.
    const std::string name = parts.inputField->Text();
    NakamaManager::KeepUnsentProfile(
        {name.empty() ? std::nullopt : std::optional(name),
         menus::AvatarSystemManager::GenerateAvatarData(selectedAvatarIndex, frameColor, frame)});
    co_await NakamaManager::Instance()->SendUnsentProfile();
}

}  // namespace quorvex::online
