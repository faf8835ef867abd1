#pragma once

#include <functional>
#include <stdexcept>

#include "devtools/purchase_sample/user_info.h"
#include "devtools/purchase_sample/wallet_change_payload.h"
#include "engine/engine.h"
#include "platform/backend/backend_client.h"

namespace quorvex::devtools::purchase_sample {

/// Awaits a call to the backend, and throws its error.
template <typename T>
Task<T> OrThrow(platform::BackendClient::Reply<T> call) {
    const auto reply = co_await call;
    if (!reply) throw std::runtime_error(fmt::format("{}", reply.Error()));
    co_return *reply;
}

/// The sample's two remote functions. Both throw when the call fails or its reply makes no sense.
class RpcHandler {
public:
    using SessionGetter = std::function<Task<platform::SharedSession>()>;

    RpcHandler(platform::BackendClient backend, SessionGetter getter)
        : client(std::move(backend)), sessionGetter(std::move(getter)) {}

    Task<ProductMap> GetProductsAsync() const;
    Task<bool> UpdateWalletAsync(WalletChangePayload change) const;

private:
    platform::BackendClient client;
    SessionGetter sessionGetter;
};

}  // namespace quorvex::devtools::purchase_sample
