#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "online/gateway/remote_call.h"
#include "online/gateway/server_access.h"
#include "online/gateway/user_account_metadata.h"
#include "online/leaderboard/leaderboard_records.h"
#include "online/league/league_records.h"
#include "online/tournament/tournament_records.h"

namespace quorvex::online {

enum class AuthenticationResponse { Authenticated, Error, NewAccountCreated };

/// The one gateway to the backend. It signs the device in whenever it comes online, mirrors the player's progress and
/// profile into the account, and makes the remote calls. Unless an operation says that it throws, its failure is logged
/// and gives nothing or false.
class NakamaManager final : public core::SingletonBehaviour<NakamaManager> {
public:
    using OptionalText = std::optional<std::string>;

    struct JoinResult {
        bool joined = false;
        /// Also there when the answer was that it is too late to join.
        std::optional<SeasonStatus> status;
    };

    struct WalletChangePayload {
        std::map<std::string, std::int64_t> changeSet;
        platform::OrderedJson metadata;
    };
    /// Product records by their ids.
    using Products = std::map<std::string, nlohmann::json>;

    static constexpr std::string_view DeviceIdPrefKey = "nakama.deviceId";
    /// These two are kept in protected storage.
    static constexpr std::string_view AuthTokenPrefKey = "nakama.authToken";
    static constexpr std::string_view RefreshTokenPrefKey = "nakama.refreshToken";

    explicit NakamaManager(ServerAccess access);

    // The connection: nakama_manager.cpp

    /// Nothing connects before this. The getter hands out the local avatar's data string.
    void Init(std::function<std::string()> avatarUrlGetter);

    static bool IsConnected();
    static Event<>& OnConnectionSuccess();
    /// Comes before OnConnectionSuccess.
    static Event<>& OnNewAccountCreated();
    static Event<>& OnConnectionFailure();

    /// Signs in and fetches the account. Throws when the account cannot be fetched.
    Task<> ConnectAsync();
    /// Makes an account for a device that has none.
    Task<AuthenticationResponse> AuthenticateDeviceAsync();
    /// Reads NakamaAccount anew. Throws when that fails.
    Task<> FetchAccount(platform::BackendClient::OwnRetry retry = {});

    /// The login's only credential: never log it whole.
    const std::string& DeviceId();
    /// Passes for another device from the next login on, or with an empty id for this one again.
    void SetDeviceId(std::string id) { deviceId = std::move(id); }
    static void ClearSessionTokens();

    const NakamaServerSettings& ServerSettings() const { return server.settings; }
    const platform::BackendClient& NakamaClient() const { return client; }
    /// Null before the first login.
    const platform::SharedSession& NakamaSession() const { return session; }
    std::string UserId() const { return session ? session->userId : ""; }
    const platform::Account& NakamaAccount() const { return account; }
    const std::string& NakamaUserName() const { return account.username; }
    const std::string& NakamaDisplayName() const { return account.displayName; }
    const std::string& NakamaAvatarUrl() const { return account.avatarUrl; }
    int NakamaAvatarIndex() const { return AvatarIndexOf(account.avatarUrl); }
    /// The first number of an avatar's data, or 0 when it cannot be read.
    static int AvatarIndexOf(std::string_view avatarUrl);
    bool IsCurrentUser(std::string_view userId) const { return session && session->userId == userId; }
    /// Goes by the user name that the session had when this was first asked.
    bool IsCurrentUserByName(std::string_view userName);
    static void DebugData();

    // What every remote call is made of. None of these waits for the connection.

    /// Gives the reply's text, or what `read` makes of it: `CallRpc(name, payload, ReadRecord<SeasonStatus>)`.
    template <typename Read = std::identity>
    auto CallRpc(std::string_view function, std::string_view payload = {}, Read read = {}) const {
        return Receive(client.Rpc(session, function, payload), read);
    }
    /// Gives nothing when there is no such object.
    template <typename Record>
    Task<std::optional<Record>> ReadStored(platform::StorageId id) const {
        const auto readFirst = [](const std::vector<platform::StorageObject>& objects) {
            return objects.empty() ? std::nullopt : std::optional(ReadRecord<Record>(objects.front().value));
        };
        co_return (co_await Receive(client.ReadStorageObjects(session, {id}), readFirst)).value_or(std::nullopt);
    }
    /// Deleting what is not there succeeds.
    Task<bool> DeleteStored(platform::StorageId id) const;

    // The league: nakama_manager_league.cpp. All but the deletes first wait for MyNakamaManager::CheckConnection.

    Task<std::optional<SeasonStatus>> GetCurrentLeagueSeasonStatus();
    /// Joins the running season, unless the player is in it already.
    Task<JoinResult> RunLeagueJoinLogic();
    /// Joins when needed, and refuses while a finished season is unclaimed.
    Task<bool> SubmitLeagueScore(NakamaLeagueData data);
    Task<std::optional<PlayerLeagueInfo>> GetActiveJoinedLeagueInfo();
    /// Rows that cannot be read are left out, and counted.
    Task<std::optional<platform::RowsRead<CustomLeagueRecord>>> ListLeagueRecordsAsync(int limit);
    Task<std::optional<PreviousLeagueResult>> GetPlayedLeagueResult();
    Task<std::optional<LeagueResultList>> GetLeagueResultList(std::string tournamentId);
    Task<bool> DeletePlayedLeagueResult();
    Task<bool> DeletePlayerActiveLeagueInfo();

    // Tournaments and leaderboards: nakama_manager_scoreboards.cpp. None of these waits for the connection.

    Task<std::optional<TournamentStatus>> GetTournamentStatus() const;
    /// Whether the player is in the running tournament afterwards.
    Task<bool> JoinTournamentIfNot() const;
    /// Joins when needed.
    Task<> PostTournamentScore(int score) const;
    Task<std::optional<TournamentPlayerInfo>> GetTournamentPlayerInfo() const;
    Task<ScoreboardRecords> GetTournamentRecords(int limit) const;
    Task<std::optional<PlayedTournamentResult>> GetPlayedTournamentResult() const;
    Task<std::optional<TournamentResultList>> GetTournamentResultList(std::string tournamentId) const;
    Task<bool> DeletePlayedTournamentResult() const;

    Task<ScoreboardRecords> GetLeaderboardPodiumRecords(std::string_view leaderboardId, int limit) const;
    Task<ScoreboardRecords> GetLeaderboardAroundUserRecords(std::string_view leaderboardId, int limit) const;
    Task<> PostLeaderboardData(NakamaLeaderboardData data) const;
    Task<> PostLeaderboardLifetimeScore(int score) const;
    /// The backend takes no periodic score, so these three carry the lifetime score alone, or zero.
    Task<> PostLeaderboardLifetimeAndPeriodicScore(int lifetime, int /*periodic*/) const {
        return PostLeaderboardLifetimeScore(lifetime);
    }
    Task<> PostLeaderboardPeriodicScore(int /*score*/) const { return PostDummyLeaderboardData(); }
    Task<> PostDummyLeaderboardData() const { return PostLeaderboardLifetimeScore(0); }

    // Progress and profile: nakama_manager_account.cpp

    /// True once a comparison has finished. That may be never, so nothing that the player needs may wait for it.
    static bool NakamaInitialized();
    /// Starts bringing the older of the two copies of the progress up to the newer.
    static void CompareUserAccountMetadata();
    /// Waits, without limit, until connected. Throws when the account cannot be fetched.
    Task<platform::Account> GetLiveUserAccountData();
    /// Takes the tier over from the account's snapshot. Waits and throws as above, and throws when that is unreadable.
    Task<UserAccountMetadata> UpdateLocalTierData();
    /// Gives the server's reply.
    Task<OptionalText> UpdateServerUserMetadata(UserAccountMetadata snapshot);
    /// What is not given stays as it is. True when the account holds what was given.
    Task<bool> UpdateUserAccountAsync(OptionalText displayName, OptionalText avatarUrl, OptionalText countryCode = {});

    /// A name and an avatar that the player saved for the account. What is not given stays as it is.
    struct ProfileEdit {
        bool operator==(const ProfileEdit&) const = default;
        OptionalText displayName, avatarUrl;
    };
    /// Keeps an edit, across runs, until the account has it: it goes to the account at the next connection, before
    /// the account's older values come to the device. A later edit adds to one that is still kept.
    static void KeepUnsentProfile(const ProfileEdit& edit);
    static std::optional<ProfileEdit> UnsentProfile();
    /// The account's name and avatar as they are to be once the kept edit has been sent.
    ProfileEdit AccountProfileToBe() const;
    /// Sends the kept edit, once however many ask. False while some of it is still unsent.
    Task<bool> SendUnsentProfile();

    /// For as long as another account is signed in: no progress is taken from it or given to it, and the league's
    /// coordinator waits.
    void SetSyncSuspended(bool suspended) { syncSuspended = suspended; }
    bool IsSyncSuspended() const { return syncSuspended; }

    // The server's wallet, which the game's own economy does not use: nakama_manager_wallet.cpp

    Task<platform::SharedSession> GetSessionAsync(bool reauthenticate = false);
    /// Reads the account and the products anew.
    Task<bool> RefreshLocalUserInformationAsync();
    Task<std::optional<Products>> GetProductsAsync();
    Task<bool> UpdateWalletAsync(WalletChangePayload change);
    const Products& UserProducts() const { return products; }

private:
    platform::BackendClient NewClient();
    void OnInternetConnectionChanged(bool online);
    Task<> Connect();
    Task<AuthenticationResponse> RestoreSessionAsync();
    Task<AuthenticationResponse> CreateAccountAsync();
    void SaveSessionTokens() const;
    static OptionalText StoredToken(std::string_view key);

    Task<bool> DeleteLeagueObject(std::string key);

    Task<> CompareDataVersions();
    void PushProgress();
    Task<> InitializeOrUpdateUserAccount();
    Task<> SendKeptProfile();

    ServerAccess server;
    platform::BackendClient client;
    platform::SharedSession session;
    platform::Account account;
    Products products;
    std::function<std::string()> localAvatarUrlGetter;
    std::string deviceId;
    OptionalText ownUserName;
    TaskHandle comparison, profileSending;
    bool initialized = false, syncSuspended = false;
};

}  // namespace quorvex::online
