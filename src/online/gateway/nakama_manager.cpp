#include "online/gateway/nakama_manager.h"

#include "core/connectivity/internet_connection_checker.h"
#include "core/player/player_identity_data.h"
#include "menus/avatar/avatar_system_manager.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/protected_storage.h"

namespace quorvex::online {
namespace {

using enum AuthenticationResponse;
namespace http_status = platform::http_status;

constexpr auto kRetryDelay = 500ms;
constexpr int kUsualRetries = 3, kLoginRetries = 5;
/// A stored session that ends sooner than this is renewed before it is used.
constexpr std::chrono::days kShortestUsefulSession{1};

struct Connection {
    Connection() {
        success.Subscribe(App().lifetime, [this] {
            LogInfo("NakamaManager ===> Connection Success");
            connected = true;
        });
        newAccount.Subscribe(App().lifetime, [] { LogInfo("NakamaManager ===> New Account Created"); });
        failure.Subscribe(App().lifetime, [] { LogInfo("NakamaManager ===> Connection Error"); });
    }

    Event<> success, newAccount, failure;
    bool connected = false;
};

/// The server does not know the session, and would not renew it.
struct SessionRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

platform::ProtectedStorage TokenStorage() {
    return {App().preferences, App().dataFolder.Path()};
}

platform::RetryPolicy LoginRetry(const char* logLine) {
    return {kRetryDelay, kLoginRetries, [logLine] { LogInfo("{}", logLine); }};
}

/// Enough of a device id to tell two apart in a log.
std::string Masked(std::string_view id) {
    constexpr std::size_t kShown = 4;
    return fmt::format("...{}", id.size() > kShown ? id.substr(id.size() - kShown) : "");
}

void LogUnreachable(const platform::BackendError& error) {
    LogError("Couldn't connect to Nakama server; \nMessage: {}", error);
}

}  // namespace

NakamaManager::NakamaManager(ServerAccess access)
    : SingletonBehaviour(core::kLongLivedManager), server(std::move(access)), client(NewClient()) {}

void NakamaManager::Init(std::function<std::string()> avatarUrlGetter) {
    localAvatarUrlGetter = std::move(avatarUrlGetter);
    OnConnectionSuccess().Subscribe(*this, CompareUserAccountMetadata);
    OnConnectionSuccess().Subscribe(*this, [this] { StartTask(InitializeOrUpdateUserAccount()); });
    OnNewAccountCreated().Subscribe(*this, &NakamaManager::PushProgress);

    using core::InternetConnectionChecker;
    if (InternetConnectionChecker::InternetConnectionON()) StartTask(Connect());
    InternetConnectionChecker::OnInternetConnectionChanged().Subscribe(*this,
                                                                       &NakamaManager::OnInternetConnectionChanged);
}

bool NakamaManager::IsConnected() {
    return Slot<Connection>().connected;
}

Event<>& NakamaManager::OnConnectionSuccess() {
    return Slot<Connection>().success;
}

Event<>& NakamaManager::OnNewAccountCreated() {
    return Slot<Connection>().newAccount;
}

Event<>& NakamaManager::OnConnectionFailure() {
    return Slot<Connection>().failure;
}

void NakamaManager::OnInternetConnectionChanged(bool online) {
    LogWarning("==> Connection status changed -- connection: {0} -- IsConnected: {1}", TrueOrFalse(online),
               TrueOrFalse(IsConnected()));
    if (!online) Slot<Connection>().connected = false;
    if (online && !IsConnected()) StartTask(Connect());
}

platform::BackendClient NakamaManager::NewClient() {
    return platform::BackendClient({
        .transport = server.transport,
        .url = server.settings.Url(),
        .serverKey = server.settings.serverKey,
        .retry = {kRetryDelay, kUsualRetries},
        .onSessionRenewed = WhileAlive(*this, [this](const platform::SharedSession&) { SaveSessionTokens(); }),
    });
}

Task<> NakamaManager::Connect() {
    client = NewClient();
    try {
        co_await ConnectAsync();
        SaveSessionTokens();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

Task<> NakamaManager::ConnectAsync() {
    const std::string device = Masked(DeviceId());
    LogInfo("NakamaManager ===> Async Connecting with DeviceId: {}", device);
    AuthenticationResponse response = co_await RestoreSessionAsync();

    // A stored session can look good and yet mean nothing to the server. That must not lock the device out.
    for (bool mayBeStale = true; response != Error; mayBeStale = false) {
        if (response == Authenticated) LogInfo("NakamaManager ===> DeviceId: {} Authenticated", device);
        if (response == NewAccountCreated) {
            LogInfo("Creating new account; \nToJson: {0} \nResponse: {1}", int(response), "NewAccountCreated");
        }
        try {
            co_await FetchAccount(LoginRetry("===> Gonna retry GetAccountAsync"));
            if (response == NewAccountCreated) OnNewAccountCreated().Raise();
            OnConnectionSuccess().Raise();
            co_return;
        } catch (const SessionRefused&) {
            if (!mayBeStale) throw;
        }
        response = co_await AuthenticateDeviceAsync();
    }
    LogInfo("===> DeviceId: {} AuthenticationResponse Error", device);
    OnConnectionFailure().Raise();
}

Task<AuthenticationResponse> NakamaManager::RestoreSessionAsync() {
    const std::string authToken = StoredToken(AuthTokenPrefKey).value_or("");
    if (authToken.empty()) co_return co_await AuthenticateDeviceAsync();

    auto stored = platform::Session::Restore(authToken, StoredToken(RefreshTokenPrefKey).value_or(""));
    stored.deviceId = DeviceId();
    if (stored.HasExpiredAt(App().clock.UtcNow() + kShortestUsefulSession)) {
        const auto renewed = co_await client.RefreshSession(stored, LoginRetry("SessionRefreshAsync Retry"));
        if (!renewed) co_return co_await AuthenticateDeviceAsync();
        stored = **renewed;
    }
    session = std::make_shared<platform::Session>(std::move(stored));
    LogInfo("NakamaManager ===> Session restored");
    co_return Authenticated;
}

Task<AuthenticationResponse> NakamaManager::AuthenticateDeviceAsync() {
    const auto login = co_await client.AuthenticateDevice(DeviceId(), /*create=*/false);
    if (login) {
        session = *login;
        LogInfo("NakamaManager ===> Device authenticated with DeviceId: {}", Masked(DeviceId()));
        co_return Authenticated;
    }
    if (login.Error().status == http_status::kNotFound) {
        LogInfo("New account is creating!");
        co_return co_await CreateAccountAsync();
    }
    if (login.Error().status == http_status::kNoAnswer) {
        LogUnreachable(login.Error());
    } else {
        LogError("Error authenticating with Device ID: {0}", login.Error());
    }
    co_return Error;
}

Task<AuthenticationResponse> NakamaManager::CreateAccountAsync() {
    const auto login = co_await client.AuthenticateDevice(DeviceId(), /*create=*/true);
    if (!login) {
        LogUnreachable(login.Error());
        co_return Error;
    }
    session = *login;
    co_return NewAccountCreated;
}

Task<> NakamaManager::FetchAccount(platform::BackendClient::OwnRetry retry) {
    const auto fetched = co_await client.GetAccount(session, std::move(retry));
    if (!fetched) {
        const std::string message = fmt::format("The account cannot be fetched: {}", fetched.Error());
        if (fetched.Error().status == http_status::kUnauthorized) throw SessionRefused(message);
        throw std::runtime_error(message);
    }
    account = *fetched;
    // The league finds the player's row by this name, and the reply need not hold it.
    if (account.username.empty() && session) account.username = session->username;
}

const std::string& NakamaManager::DeviceId() {
    if (deviceId.empty()) {
        deviceId = App().preferences.GetString(DeviceIdPrefKey, Service<platform::Device>().UniqueIdentifier());
        if (deviceId == "n/a") deviceId = platform::NewGuid();
        App().preferences.SetString(DeviceIdPrefKey, deviceId);
    }
    return deviceId;
}

void NakamaManager::SaveSessionTokens() const {
    if (!session) return LogWarning("Session is null; cannot save in player prefs");
    // The next start must not wake up in somebody else's account.
    if (syncSuspended) return;
    auto storage = TokenStorage();
    storage.Set(AuthTokenPrefKey, session->authToken);
    storage.Set(RefreshTokenPrefKey, session->refreshToken);
}

void NakamaManager::ClearSessionTokens() {
    for (const std::string_view key : {AuthTokenPrefKey, RefreshTokenPrefKey}) TokenStorage().Delete(key);
}

NakamaManager::OptionalText NakamaManager::StoredToken(std::string_view key) {
    return TokenStorage().Get(key);
}

int NakamaManager::AvatarIndexOf(std::string_view avatarUrl) {
    try {
        return menus::AvatarSystemManager::ParseAvatarDataFromURL(avatarUrl).avatarIndex;
    } catch (const std::invalid_argument&) {
        return 0;  // The parser has logged why.
    }
}

bool NakamaManager::IsCurrentUserByName(std::string_view userName) {
    if (!ownUserName && session) ownUserName = session->username;
    return ownUserName == userName;
}

void NakamaManager::DebugData() {
    LogInfo("{}", core::PlayerIdentityData::PlayerNameLocal());
}

Task<bool> NakamaManager::DeleteStored(platform::StorageId id) const {
    co_return (co_await Receive(client.DeleteStorageObjects(session, {id}))).has_value();
}

}  // namespace quorvex::online
