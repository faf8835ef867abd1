/*
 * Wraps SQLite's C handles in owners that throw SqliteError on failure. A database opens the
 * connection, each query prepares a statement and binds copies of its arguments from index 1, and
 * stepping then exposes one row at a time with columns counted from 0. The destructors ignore
 * result codes, since they must not throw. A transaction works on the same connection and rolls
 * back unless its commit succeeded.
 */
#include "engine/storage/sqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace quorvex::engine {
namespace {

SqliteError::Cause CauseOf(int result) {
    switch (result) {
        // Our files are tiny. One that asks for more memory than there is holds a length that is nonsense.
        case SQLITE_NOMEM:
        case SQLITE_TOOBIG:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return SqliteError::Cause::Damaged;
        case SQLITE_ERROR:
        case SQLITE_RANGE: return SqliteError::Cause::Statement;
        case SQLITE_CONSTRAINT: return SqliteError::Cause::Constraint;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SqliteError::Cause::Busy;
        // Takes in codes such as SQLITE_CANTOPEN, SQLITE_FULL, SQLITE_READONLY and SQLITE_IOERR.
        default: return SqliteError::Cause::Disk;
    }
}

// The message belongs to the connection and the next call on it may replace it, so it is copied
// into the exception at once.
void ThrowOnFailure(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw SqliteError(CauseOf(result), sqlite3_errmsg(database));
}

// Escapes each byte, so that a ? or # in the path is not read as URI syntax: "a?b" gives
// file:%61%3F%62?immutable=1. The cast keeps bytes above 127 from being formatted as negative
// numbers.
std::string SnapshotUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char letter : file.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return uri + "?immutable=1";
}

}  // namespace

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* finished) const {
    sqlite3_finalize(finished);
}

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
    sqlite3_stmt* prepared = nullptr;
    // The length is passed because a string_view need not end in a zero. A failed prepare leaves
    // the pointer null, so the throw leaks nothing.
    ThrowOnFailure(database,
                   sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    statement.reset(prepared);
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

std::int64_t SqliteStatement::Integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

double SqliteStatement::Real(int column) const {
    return sqlite3_column_double(statement.get(), column);
}

std::string SqliteStatement::Text(int column) const {
    // The text must be fetched before its size, because fetching may convert the cell and change
    // the byte count. A NULL cell gives a null pointer and size 0, hence an empty string.
    const auto* text = sqlite3_column_text(statement.get(), column);
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

SqliteValue SqliteStatement::Value(int column) const {
    switch (sqlite3_column_type(statement.get(), column)) {
        case SQLITE_INTEGER: return Integer(column);
        case SQLITE_FLOAT: return Real(column);
        case SQLITE_TEXT: return Text(column);
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(statement.get(), column));
            return SqliteBlob(bytes, bytes + sqlite3_column_bytes(statement.get(), column));
        }
        default: return {};
    }
}

void SqliteStatement::Bind(int index, std::monostate) {
    Check(sqlite3_bind_null(statement.get(), index));
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement.get(), index, value));
}

void SqliteStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(statement.get(), index, value));
}

void SqliteStatement::Bind(int index, std::string_view value) {
    const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
    // SQLITE_TRANSIENT makes SQLite copy the text now, so the caller's argument may die before the
    // first step.
    Check(sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::Bind(int index, const SqliteBlob& value) {
    const void* bytes = value.empty() ? "" : static_cast<const void*>(value.data());  // Null would bind NULL.
    Check(sqlite3_bind_blob64(statement.get(), index, bytes, value.size(), SQLITE_TRANSIENT));
}

void SqliteStatement::Check(int result) const {
    ThrowOnFailure(sqlite3_db_handle(statement.get()), result);
}

void SqliteDatabase::Closer::operator()(sqlite3* finished) const {
    sqlite3_close_v2(finished);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
    const bool snapshot = access == Access::Snapshot;
    const std::string name = snapshot ? SnapshotUri(file) : file.string();
    const int flags = snapshot ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // A failed open usually still yields a handle. Owning it before the check lets the throw close
    // it.
    connection.reset(opened);
    ThrowOnFailure(opened, result);
}

void SqliteDatabase::ExecuteScript(const std::string& sql) {
    ThrowOnFailure(connection.get(), sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

int SqliteDatabase::ChangedRows() const {
    // Statements other than insert, update and delete leave this count alone, so after a BEGIN it
    // still tells of an earlier change.
    return sqlite3_changes(connection.get());
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& target) : database(target) {
    // Takes the write lock now, so a Busy error comes before any work is done and not halfway
    // through.
    database.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
    // After some failures SQLite has rolled back by itself, and this one is refused.
    if (!committed) sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    database.Execute("COMMIT");
    // Reached only if COMMIT did not throw; otherwise the destructor still rolls back.
    committed = true;
}

}  // namespace quorvex::engine
