/*
 * Reads and writes the player's league identity straight from where each part lives: name and
 * previous tier in plain preferences, tier and trophies in the encrypted store, money and streak
 * in the player's record. The avatar comes from a callback that another system sets. The callback
 * and the name event share one State slot.
 */
#include "core/player/player_identity_data.h"

#include "core/player/player_data.h"

namespace quorvex::core {
namespace {

constexpr std::string_view kNameKey = "player_name";
constexpr std::string_view kTierKey = "player_tier";
constexpr std::string_view kPreviousTierKey = "player_previous_tier";
constexpr std::string_view kTrophyCountKey = "player_trophy_count";

constexpr std::string_view kNameCharacters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kRandomNameLength = 7;

struct State {
    Event<> nameChanged;
    std::function<PlayerIdentityData::Avatar()> avatarSource;
};

// Brings a tier into 1 to 13: 0 becomes 1, and 20 becomes 13.
int ClampTier(int tier) {
    return std::clamp(tier, PlayerIdentityData::kLowestTier, PlayerIdentityData::kHighestTier);
}

}  // namespace

std::string PlayerIdentityData::PlayerNameLocal() {
    PreferenceStore& preferences = App().preferences;
    // Not the game's dice: the first read comes whenever the backend answers, which must not change how a level goes.
    if (!preferences.HasKey(kNameKey)) preferences.SetString(kNameKey, GetRandomDisplayName(App().effectDice));
    return preferences.GetString(kNameKey);
}

void PlayerIdentityData::SetPlayerNameLocal(std::string_view name) {
    App().preferences.SetString(kNameKey, name);
    // Raised after the name is stored, so a listener that reads it gets the new one. Setting the
    // same name again raises it too.
    OnPlayerNameChangedEvent().Raise();
}

Event<>& PlayerIdentityData::OnPlayerNameChangedEvent() {
    return Slot<State>().nameChanged;
}

// The caller chooses the dice, and with them which random sequence the seven picks use up. Nothing
// checks whether another player has the same name.
std::string PlayerIdentityData::GetRandomDisplayName(Random& dice) {
    std::string name = "Player_";
    for (int i = 0; i < kRandomNameLength; ++i) name += dice.Pick(kNameCharacters);
    return name;
}

int PlayerIdentityData::PlayerTierLocalEncrypted() {
    // Reading can write, because a missing entry is stored as the lowest tier. An unreadable one
    // comes back as zero, which the clamp lifts to 1.
    return ClampTier(EncryptedSaveLoadManager::LoadSingleDataEncrypted(kTierKey, kLowestTier).second);
}

void PlayerIdentityData::SetPlayerTierLocalEncrypted(int tier) {
    EncryptedSaveLoadManager::SaveSingleDataEncrypted(kTierKey, ClampTier(tier));
}

int PlayerIdentityData::PlayerPreviousTierLocal() {
    return App().preferences.GetInt(kPreviousTierKey, kLowestTier);
}

void PlayerIdentityData::SetPlayerPreviousTierLocal(int tier) {
    App().preferences.SetInt(kPreviousTierKey, tier);
    DataVersion::Increase();
}

int PlayerIdentityData::PlayerTrophyCountLocalEncrypted() {
    // A missing entry is stored as 0, and an unreadable one also reads as 0. The flag that tells
    // them apart is dropped.
    return EncryptedSaveLoadManager::LoadSingleDataEncrypted(kTrophyCountKey, 0).second;
}

void PlayerIdentityData::SetPlayerTrophyCountLocalEncrypted(int count) {
    EncryptedSaveLoadManager::SaveSingleDataEncrypted(kTrophyCountKey, count);
    DataVersion::Increase();
}

std::int64_t PlayerIdentityData::PlayerMoney() {
    // The first use in a run may load the whole record.
    return PlayerData::EncryptedDataContainerInstance().Money.Amount();
}

int PlayerIdentityData::PlayerStreakPointRank() {
    return PlayerData::EncryptedDataContainerInstance().CurrentStreakPointIdx();
}

void PlayerIdentityData::SetAvatarSource(std::function<Avatar()> source) {
    Slot<State>().avatarSource = std::move(source);
}

PlayerIdentityData::Avatar PlayerIdentityData::CurrentAvatar() {
    const auto& source = Slot<State>().avatarSource;
    // Calling an empty std::function throws, so the default avatar stands in until a source is
    // set. Each accessor in the header asks the source anew.
    return source ? source() : Avatar{};
}

}  // namespace quorvex::core
