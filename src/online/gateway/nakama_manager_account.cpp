#include "core/player/player_data.h"
#include "menus/avatar/avatar_system_manager.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/my_nakama_manager.h"
#include "platform/geolocation.h"

namespace quorvex::online {
namespace {

using core::PlayerIdentityData;
using OptionalText = NakamaManager::OptionalText;

constexpr std::string_view UpdateUserMetadaRpc = "update_user_metada_rpc";
constexpr std::string_view kUnsentProfileKey = "nakama.unsentProfile";

Task<OptionalText> GetUserCountryCode() {
    try {
        co_return (co_await Service<platform::Geolocation>().Locate()).country;
    } catch (const std::exception& error) {
        LogError("Error occured ==> RefreshUserLocation. Error:{}", error.what());
        co_return std::nullopt;
    }
}

void TakeOverAvatar(std::string_view avatarUrl) {
    try {
        menus::AvatarSystemManager::SetAvatarURL(avatarUrl);
    } catch (const std::invalid_argument&) {
        LogWarning("The account's avatar cannot be read, so the device keeps its own");
    }
}

bool Changes(const OptionalText& value, std::string_view stored) {
    return value && !value->empty() && *value != stored;
}

void ForgetUnsentProfile() {
    App().preferences.DeleteKey(kUnsentProfileKey);
}

}  // namespace

bool NakamaManager::NakamaInitialized() {
    const NakamaManager* gateway = Find();
    return gateway && gateway->initialized;
}

void NakamaManager::CompareUserAccountMetadata() {
    NakamaManager* gateway = Find();
    // However many levels are played offline, one comparison that waits for the connection is enough.
    if (!gateway || (!IsConnected() && gateway->comparison.IsRunning())) return;
    gateway->comparison = gateway->StartTask(gateway->CompareDataVersions());
}

Task<> NakamaManager::CompareDataVersions() {
    LogInfo("===> EXECUTING NakamaManager - CompareUserAccountMetadata comparing data versions");
    UserAccountMetadata remote;
    try {
        remote = co_await UpdateLocalTierData();
    } catch (const std::exception& error) {
        LogError("==> CompareUserAccountMetadata - Could not get the metadata: {}", error.what());
        co_return;
    }

    const int localVersion = core::DataVersion::Get();
    LogInfo("{0} ===> {1} - remote metadata version={2}, local metadata version={3}", "NakamaManager",
            "CompareUserAccountMetadata", remote.dataVersion, localVersion);
    // An account that never had a copy has nothing to restore, and the device's new progress goes up as usual.
    const bool restoring = core::AccountRestore::Requested() && remote.dataVersion >= core::DataVersion::kFirst;
    if (restoring) LogInfo("NakamaManager ===> the saved progress was unreadable, so the account's copy is taken");
    if (restoring || remote.dataVersion > localVersion) {
        UserAccountMetadata::UpdateLocalDataFrom(remote);
    } else if (remote.dataVersion < localVersion) {
        PushProgress();
        if (MyNakamaManager::IsLeaderBoardActive()) {
            StartTask(SubmitLeagueScore(NakamaLeagueData::GetThisPlayerNakamaLeagueData()));
        }
    }
    core::AccountRestore::Done();
    initialized = true;
}

Task<platform::Account> NakamaManager::GetLiveUserAccountData() {
    while (true) {
        co_await WaitUntil([this] { return IsConnected() && !syncSuspended; });
        const auto fetched = co_await client.GetAccount(session);
        if (!fetched) throw std::runtime_error(fmt::format("{}", fetched.Error()));
        if (!syncSuspended) co_return *fetched;
    }
}

Task<UserAccountMetadata> NakamaManager::UpdateLocalTierData() {
    const platform::Account live = co_await GetLiveUserAccountData();
    try {
        auto snapshot = UserAccountMetadata::FromJson(live.metadata, UserAccountMetadata::ThisPlayerUserMetadata());
        LogInfo("NakamaManager ===> server tier_no: {}", snapshot.tier_no);
        PlayerIdentityData::SetPlayerTierLocalEncrypted(snapshot.tier_no);
        co_return snapshot;
    } catch (const platform::WireError& error) {
        throw std::runtime_error(fmt::format("UpdateLocalTierData error >>> {}", error.what()));
    }
}

void NakamaManager::PushProgress() {
    StartTask(UpdateServerUserMetadata(UserAccountMetadata::ThisPlayerUserMetadata()));
}

Task<OptionalText> NakamaManager::UpdateServerUserMetadata(UserAccountMetadata snapshot) {
    if (!co_await MyNakamaManager::CheckConnection() || syncSuspended) co_return std::nullopt;
    const std::string payload = snapshot.ToJson();
    LogInfo("NakamaManager ===> EXECUTING - UpdateServerUserMetadata... with payload:\n{}", payload);
    const auto reply = co_await CallRpc(UpdateUserMetadaRpc, payload);
    if (reply)
        LogInfo("NakamaManager ===> EXECUTED - UpdateServerUserMetadata... with payload:\n<{}>", Excerpt(*reply));
    co_return reply;
}

void NakamaManager::KeepUnsentProfile(const ProfileEdit& edit) {
    const ProfileEdit kept = UnsentProfile().value_or(ProfileEdit{});
    platform::OrderedJson json = platform::OrderedJson::object();
    if (const OptionalText name = edit.displayName ? edit.displayName : kept.displayName) json["displayName"] = *name;
    if (const OptionalText avatar = edit.avatarUrl ? edit.avatarUrl : kept.avatarUrl) json["avatarUrl"] = *avatar;
    App().preferences.SetString(kUnsentProfileKey, WritePayload(json));
}

std::optional<NakamaManager::ProfileEdit> NakamaManager::UnsentProfile() {
    if (!App().preferences.HasKey(kUnsentProfileKey)) return std::nullopt;
    try {
        const auto kept = platform::WireObject::Parse(App().preferences.GetString(kUnsentProfileKey));
        return ProfileEdit{kept.OptionalText("displayName"), kept.OptionalText("avatarUrl")};
    } catch (const platform::WireError& error) {
        LogError("The profile that was kept to be sent cannot be read, and is dropped: {}", error.what());
        ForgetUnsentProfile();
        return std::nullopt;
    }
}

NakamaManager::ProfileEdit NakamaManager::AccountProfileToBe() const {
    const ProfileEdit kept = UnsentProfile().value_or(ProfileEdit{});
    return {kept.displayName.value_or(account.displayName), kept.avatarUrl.value_or(account.avatarUrl)};
}

Task<bool> NakamaManager::SendUnsentProfile() {
    if (!profileSending.IsRunning()) profileSending = StartTask(SendKeptProfile());
    co_await WaitWhile([this] { return profileSending.IsRunning(); });
    co_return !UnsentProfile();
}

// An edit that is saved while this one is on its way is sent after it.
Task<> NakamaManager::SendKeptProfile() {
    while (const auto edit = UnsentProfile()) {
        if (!co_await UpdateUserAccountAsync(edit->displayName, edit->avatarUrl)) co_return;
        if (UnsentProfile() == edit) ForgetUnsentProfile();
    }
}

// The account's name and avatar win over the device's, but for an edit that the account did not get in time: that is
// newer, and goes to the account first. The device only fills in what the account lacks.
Task<> NakamaManager::InitializeOrUpdateUserAccount() {
    co_await WaitWhile([this] { return syncSuspended; });
    if (!co_await SendUnsentProfile()) co_return;
    const bool lacksName = account.displayName.empty(), lacksAvatar = account.avatarUrl.empty();
    if (!lacksName) PlayerIdentityData::SetPlayerNameLocal(account.displayName);
    if (!lacksAvatar) TakeOverAvatar(account.avatarUrl);

    const OptionalText country = co_await GetUserCountryCode();
    co_await WaitWhile([this] { return syncSuspended; });
    if (!lacksName && !lacksAvatar && country.value_or("") == account.location) {
        LogInfo("_InitializeOrUpdateUserAccount --> No need to update Nakama User Account Info");
        co_return;
    }

    // Read only now, so that a profile saved during the lookup is not overwritten with the one before it.
    OptionalText name, avatar;
    if (lacksName) name = PlayerIdentityData::PlayerNameLocal();
    if (lacksAvatar) avatar = localAvatarUrlGetter ? localAvatarUrlGetter() : "";
    if (avatar == "") avatar = PlayerIdentityData::Avatar().url;
    co_await UpdateUserAccountAsync(name, avatar, country);
}

Task<bool> NakamaManager::UpdateUserAccountAsync(OptionalText displayName, OptionalText avatarUrl,
                                                 OptionalText countryCode) {
    if (!Changes(displayName, account.displayName) && !Changes(avatarUrl, account.avatarUrl) &&
        !Changes(countryCode, account.location)) {
        co_return true;
    }
    try {
        const auto done =
            co_await client.UpdateAccount(session, {account.username, displayName, avatarUrl, countryCode});
        if (!done) throw std::runtime_error(fmt::format("{}", done.Error()));
        co_await FetchAccount();
        LogInfo("Nakama User Data is Updated ==> {0}",
                fmt::format("Username: {}, DisplayName: {}, AvatarUrl: {}, Location: {}", account.username,
                            account.displayName, account.avatarUrl, account.location));
        co_return true;
    } catch (const std::exception& error) {
        LogError("Error occured ==> UpdateAccountAsync. \nError:{}", error.what());
    }
    co_return false;
}

}  // namespace quorvex::online
