/*
 * Calls the sample's two remote functions, one that lists the wallet's items and one that changes
 * them. Each awaits a session from the getter before its call, and passes the reply through
 * OrThrow, so a backend error arrives as an exception.
 */
#include "devtools/purchase_sample/rpc_handler.h"

#include "platform/backend/wire_object.h"

namespace quorvex::devtools::purchase_sample {

Task<ProductMap> RpcHandler::GetProductsAsync() const {
    const auto session = co_await sessionGetter();
    const auto records = platform::WireObject::Parse(co_await OrThrow(client.Rpc(session, "get_products")));
    ProductMap products;
    for (const auto& member : records.Json().items()) {
        const std::string& key = member.key();
        const auto record = records.Object(key);
        // The member's name doubles as the item's id: "gem" with a Value of 250 becomes
        // products["gem"], with Id "gem" and Value 250.
        products[key] = {key, static_cast<platform::ProductType>(record.Int("ProductType")), record.Int("Value")};
    }
    co_return products;
}

Task<bool> RpcHandler::UpdateWalletAsync(WalletChangePayload change) const {
    const auto session = co_await sessionGetter();
    const auto payload = platform::WriteWireJson({{"changeSet", change.changeSet}, {"metadata", change.metadata}});
    // A call whose answer was lost may have been carried out, and repeating it would grant the goods twice.
    const platform::RetryPolicy once{.maxRetries = 0};
    co_return platform::ParseWireJson(co_await OrThrow(client.Rpc(session, "update_wallet", payload, once)))
        .get<bool>();
}

}  // namespace quorvex::devtools::purchase_sample
