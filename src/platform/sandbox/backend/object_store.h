#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/sqlite.h"
#include "platform/backend/backend_records.h"

namespace quorvex::platform {

/// JSON values under a collection, a key and an owner. Who may touch which is for the request handler to check.
class ObjectStore {
public:
    explicit ObjectStore(engine::SqliteDatabase& db) : database(db) {}

    std::optional<std::string> Read(const StorageId& id);
    void Write(const StorageId& id, std::string_view value);
    void Delete(const StorageId& id);

private:
    engine::SqliteDatabase& database;
};

}  // namespace quorvex::platform
