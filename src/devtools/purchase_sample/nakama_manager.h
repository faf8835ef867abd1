#pragma once

#include <optional>

#include "core/runtime/singleton_behaviour.h"
#include "devtools/purchase_sample/nakama_settings.h"
#include "devtools/purchase_sample/rpc_handler.h"

namespace quorvex::devtools::purchase_sample {

/// The sample's own way to the backend. It shares neither session nor preferences with the game's gateway.
class NakamaManager final : public core::SingletonBehaviour<NakamaManager> {
public:
    explicit NakamaManager(const NakamaSettings& settings);

    /// These two throw when the login fails.
    Task<platform::SharedSession> AuthenticateAsGuestAsync(bool create);
    Task<platform::SharedSession> GetSessionAsync(bool reauthenticate);
    /// Fetches the account and its wallet. A failure is logged.
    Task<bool> RefreshLocalUserInformationAsync(platform::SharedSession given = nullptr);

    static platform::BackendClient::Variables GetCreationVariables() { return {{"languageTag", "en"}}; }
    const purchase_sample::RpcHandler& RpcHandler() const { return rpcHandler; }
    /// Nothing before the first refresh.
    const std::optional<purchase_sample::UserInfo>& UserInfo() const { return userInfo; }

private:
    void SetApiAccount(const platform::Account& account);

    platform::BackendClient client;
    purchase_sample::RpcHandler rpcHandler;
    platform::SharedSession session;
    std::optional<purchase_sample::UserInfo> userInfo;
};

}  // namespace quorvex::devtools::purchase_sample
