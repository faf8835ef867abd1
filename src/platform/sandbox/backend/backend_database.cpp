/*
 * Opens the backend's SQLite file, sets how it is written and creates the tables that are missing,
 * so the same call serves a first start and a later one. BackendSecret keeps random keys by name
 * in one of those tables, and a key therefore lasts as long as the file does.
 */
#include "platform/sandbox/backend/backend_database.h"

#include "platform/base64.h"
#include "platform/crypto.h"

namespace quorvex::platform {
namespace {

// IF NOT EXISTS leaves a table that is already there untouched, so a column changed here does not
// reach an existing file. A board's name is derived from its group: competition "weekly" and
// number 12 give "weekly_12", and since numbers are not reused, neither is the name. An owner has
// at most one score on a board.
constexpr const char* kSchema = R"sql(
    CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);

    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY,
        device_digest TEXT NOT NULL UNIQUE,
        username TEXT NOT NULL UNIQUE,
        display_name TEXT NOT NULL DEFAULT '',
        avatar_url TEXT NOT NULL DEFAULT '',
        location TEXT NOT NULL DEFAULT '',
        metadata TEXT NOT NULL DEFAULT '{}',
        created_at INTEGER NOT NULL);

    CREATE TABLE IF NOT EXISTS objects (
        collection TEXT, key TEXT, owner_id TEXT,
        value TEXT NOT NULL,
        PRIMARY KEY (collection, key, owner_id));

    -- The groups whose season has not been settled yet. A number is never used twice.
    CREATE TABLE IF NOT EXISTS season_groups (
        number INTEGER PRIMARY KEY AUTOINCREMENT,
        competition TEXT NOT NULL,
        tier INTEGER NOT NULL,
        starts_at INTEGER NOT NULL,
        ends_at INTEGER NOT NULL,
        board TEXT GENERATED ALWAYS AS (competition || '_' || number));
    CREATE INDEX IF NOT EXISTS season_groups_by_end ON season_groups (competition, ends_at);

    -- Of two equal scores the one with the lower arrival ranks first.
    CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT,
        board TEXT NOT NULL,
        owner_id TEXT NOT NULL,
        score INTEGER NOT NULL,
        metadata TEXT NOT NULL,
        UNIQUE (owner_id, board));
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, score DESC, arrival);

    CREATE TABLE IF NOT EXISTS wallet_items (
        owner_id TEXT, item TEXT,
        type INTEGER NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (owner_id, item));
)sql";

}  // namespace

engine::SqliteDatabase OpenBackendDatabase(const std::filesystem::path& dataDir, bool waitForDisk) {
    namespace fs = std::filesystem;
    // SQLite can create the file but not the folder it lies in.
    fs::create_directories(dataDir);
    const fs::path file = dataDir / kBackendFileName;
    // The file has to exist before its permissions can be changed, so it is opened first.
    engine::SqliteDatabase database(file);
    // The file holds the keys that sign the tokens.
    fs::permissions(file, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove);

    // With OFF, SQLite does not wait for writes to reach the disk. That is faster and survives a
    // crash of the program, but a power cut can damage the file.
    database.ExecuteScript(waitForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    database.ExecuteScript("PRAGMA journal_mode = WAL");
    database.ExecuteScript(kSchema);
    return database;
}

std::string BackendSecret(engine::SqliteDatabase& database, std::string_view name) {
    // A new key is drawn on each call but is dropped when the name already has one. Reading the
    // row back then gives the stored key in both cases.
    database.Execute("INSERT OR IGNORE INTO secrets VALUES (?, ?)", name,
                     EncodeBase64(SecureRandomBytes(kSecretKeyBytes)));
    auto row = database.Query("SELECT value FROM secrets WHERE name = ?", name);
    row.Step();
    // The key is returned as Base64 text, and AccountStore uses that text as its HMAC key without
    // decoding it. Decoding it in one place would change the digests and lose the stored devices.
    return row.Text(0);
}

}  // namespace quorvex::platform
