/*
 * Keeps a usable session and, on top of it, fetches the account and products and changes the
 * wallet. The methods that need a session await GetSessionAsync first, which may in turn refresh
 * the user's data, so the two call each other.
 */
#include "online/gateway/nakama_manager.h"

namespace quorvex::online {
namespace {

NakamaManager::Products ReadProducts(std::string_view reply) {
    auto products = platform::WireObject::Parse(reply).Json().get<NakamaManager::Products>();
    // The id is only the key in the reply, so it is copied into the product: {"a": {}} becomes
    // {"a": {"Id": "a"}}.
    for (auto& [id, product] : products) product["Id"] = id;
    return products;
}

bool ReadFlag(std::string_view reply) {
    return platform::ParseWireJson(reply).get<bool>();
}

}  // namespace

Task<platform::SharedSession> NakamaManager::GetSessionAsync(bool reauthenticate) {
    if (reauthenticate) session.reset();
    const UtcTime now = App().clock.UtcNow();
    if (session && !session->HasExpiredAt(now)) co_return session;

    auto stored = platform::Session::Restore(StoredToken(AuthTokenPrefKey).value_or(""));
    // The stored token is used only in place of an expired session. After a reset for
    // reauthentication there is none, so the device logs in anew.
    if (session && !stored.HasExpiredAt(now)) {
        // Must precede the refresh, which calls GetSessionAsync again and would recurse if it
        // still found the expired session.
        session = std::make_shared<platform::Session>(std::move(stored));
        co_await RefreshLocalUserInformationAsync();
    } else {
        co_await AuthenticateDeviceAsync();
    }
    co_return session;
}

Task<bool> NakamaManager::RefreshLocalUserInformationAsync() {
    try {
        co_await GetSessionAsync();
        co_await FetchAccount();
        auto fetched = co_await GetProductsAsync();
        if (!fetched) throw std::runtime_error("The products cannot be fetched");
        products = std::move(*fetched);
        co_return true;
    } catch (const std::exception& error) {
        LogError("Couldn't retrieve user information! --> {0}", error.what());
        co_return false;
    }
}

Task<std::optional<NakamaManager::Products>> NakamaManager::GetProductsAsync() {
    co_await GetSessionAsync();
    co_return co_await CallRpc("get_products", "", ReadProducts);
}

Task<bool> NakamaManager::UpdateWalletAsync(WalletChangePayload change) {
    co_await GetSessionAsync();
    platform::OrderedJson payload{{"changeSet", change.changeSet}};
    if (!change.metadata.is_null()) payload["metadata"] = change.metadata;
    // A change whose answer was lost may have been made, and a second try would make it twice.
    const platform::RetryPolicy once{.maxRetries = 0};
    // False also covers a lost answer, so it does not prove that the wallet is unchanged.
    co_return (co_await Receive(client.Rpc(session, "update_wallet", WritePayload(payload), once), ReadFlag)) == true;
}

}  // namespace quorvex::online
