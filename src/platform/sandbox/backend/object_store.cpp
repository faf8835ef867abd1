/*
 * Reads, replaces and deletes single rows of the objects table, found by collection, key and owner
 * together; an empty owner marks an object that belongs to no player.
 */
#include "platform/sandbox/backend/object_store.h"

namespace quorvex::platform {

std::optional<std::string> ObjectStore::Read(const StorageId& id) {
    auto row = database.Query("SELECT value FROM objects WHERE collection = ? AND key = ? AND owner_id = ?",
                              id.collection, id.key, id.userId);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

void ObjectStore::Write(const StorageId& id, std::string_view value) {
    // The values are bound by position and must follow the table's column order.
    database.Execute("INSERT OR REPLACE INTO objects VALUES (?, ?, ?, ?)", id.collection, id.key, id.userId, value);
}

void ObjectStore::Delete(const StorageId& id) {
    database.Execute("DELETE FROM objects WHERE collection = ? AND key = ? AND owner_id = ?", id.collection, id.key,
                     id.userId);
}

}  // namespace quorvex::platform
