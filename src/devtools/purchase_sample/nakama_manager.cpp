/*
 * Keeps the sample's login session and the account and wallet read with it. GetSessionAsync hands
 * out the session in memory while it is live, and ends in a device login when it has nothing live
 * to give. The RPC handler gets its session from that same method, so a refresh made inside it
 * comes back into it.
 */
#include "devtools/purchase_sample/nakama_manager.h"

#include "platform/device.h"
#include "platform/protected_storage.h"

namespace quorvex::devtools::purchase_sample {
namespace {

using platform::SharedSession;

constexpr std::string_view kTokenKey = "AuthenticationToken", kDeviceIdKey = "AuthenticationDeviceId";

platform::ProtectedStorage Secrets() {
    return {App().preferences, App().dataFolder.Path()};
}

std::string DeviceId() {
    std::string id = App().preferences.GetString(kDeviceIdKey);
    if (id.empty()) {
        // Asked of the device only while the preferences hold no id. From then on the stored one
        // is used, so the login stays the same even if the device reports another.
        id = Service<platform::Device>().UniqueIdentifier();
        App().preferences.SetString(kDeviceIdKey, id);
        App().preferences.Flush();
    }
    return id;
}

bool IsLive(const platform::Session& session) {
    return !session.HasExpiredAt(App().clock.UtcNow());
}

}  // namespace

// The handler is built from client, which therefore has to stay declared before it in the class.
NakamaManager::NakamaManager(const NakamaSettings& settings)
    : SingletonBehaviour({.duplicateDestroysNode = true}),
      client(settings.CreateClient()),
      rpcHandler(client, [this] { return GetSessionAsync(false); }) {}

Task<SharedSession> NakamaManager::AuthenticateAsGuestAsync(bool create) {
    // OrThrow comes before the assignment, so a failed login leaves the earlier session and the
    // stored token untouched.
    session = co_await OrThrow(client.AuthenticateDevice(DeviceId(), create, GetCreationVariables()));
    Secrets().Set(kTokenKey, session->authToken);
    App().preferences.Flush();
    co_return session;
}

Task<SharedSession> NakamaManager::GetSessionAsync(bool reauthenticate) {
    if (reauthenticate) session = nullptr;
    if (session && IsLive(*session)) co_return session;
    if (session) {
        const auto restored = platform::Session::Restore(Secrets().Get(kTokenKey).value_or(""));
        if (IsLive(restored)) {
            // Kept before the refresh, which asks for the session again.
            session = std::make_shared<platform::Session>(restored);
            co_await RefreshLocalUserInformationAsync(session);
            co_return session;
        }
    }
    co_return co_await AuthenticateAsGuestAsync(false);
}

Task<bool> NakamaManager::RefreshLocalUserInformationAsync(SharedSession given) {
    try {
        if (!given) given = co_await GetSessionAsync(false);
        // Must precede the next line, which dereferences userInfo. If the product call then fails,
        // the account is new while the wallet stays as it was.
        SetApiAccount(co_await OrThrow(client.GetAccount(given)));
        userInfo->UpdateProductInfos(co_await rpcHandler.GetProductsAsync());
        co_return true;
    } catch (const std::exception& error) {
        LogError("Couldn't retrieve user information! --> {}", error.what());
        co_return false;
    }
}

void NakamaManager::SetApiAccount(const platform::Account& account) {
    // Updating in place keeps the wallet already read, which a newly built UserInfo would lose.
    if (userInfo) return userInfo->Update(account);
    userInfo.emplace(account);
}

}  // namespace quorvex::devtools::purchase_sample
