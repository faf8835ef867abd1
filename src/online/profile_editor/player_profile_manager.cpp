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
    const auto gateway = NakamaManager::Instance();
    profileSaveCallback = std::move(onSaved);
    selectedAvatarIndex = gateway->NakamaAvatarIndex();
    parts.playerProfileTab->Open(gateway->NakamaDisplayName(), selectedAvatarIndex);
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
    co_await NakamaManager::Instance()->UpdateUserAccountAsync(
        name.empty() ? std::nullopt : std::optional(name),
        menus::AvatarSystemManager::GenerateAvatarData(selectedAvatarIndex, frameColor, frame));
}

}  // namespace quorvex::online
