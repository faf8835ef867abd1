#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/sqlite.h"
#include "platform/backend/wire_object.h"

namespace quorvex::platform {

/// What each player has bought in the purchase sample. It takes the client's word: no receipt is checked.
class WalletStore {
public:
    explicit WalletStore(engine::SqliteDatabase& db) : database(db) {}

    /// Every product of the sample and whatever else the player holds, as `{key: {Id, ProductType, Value}}`.
    nlohmann::json Products(const std::string& userId);

    /// Applies the whole of a `{changeSet, metadata}`, or nothing when a value would fall below zero or overflow.
    bool Apply(const std::string& userId, const WireObject& change);

private:
    engine::SqliteDatabase& database;
};

}  // namespace quorvex::platform
