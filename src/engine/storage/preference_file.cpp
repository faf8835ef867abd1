#include "engine/storage/preference_file.h"

#include <fstream>
#include <utility>

#include "engine/base/log.h"

namespace quorvex::engine {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Besides broken pages, a table that our statements do not fit counts as damage.
bool IsDamage(const SqliteError& error) {
    return error.cause == SqliteError::Cause::Damaged || error.cause == SqliteError::Cause::Statement;
}

/// SQLite takes an unknown write version for a future format: it reads the file, but would refuse every save.
void CheckWriteVersion(const fs::path& file) {
    constexpr int kOffset = 18, kNewest = 2;
    if (std::ifstream(file, std::ios::binary).seekg(kOffset).get() <= kNewest) return;
    throw SqliteError(SqliteError::Cause::Damaged, "its header is unknown");
}

/// Reading the rows would miss damage to the index, which the next write would then run into.
void CheckIntegrity(SqliteDatabase& database) {
    auto verdict = database.Query("PRAGMA integrity_check(1)");
    if (verdict.Step() && verdict.Text(0) == "ok") return;
    throw SqliteError(SqliteError::Cause::Damaged, "it fails its integrity check");
}

PreferenceFile::Entries ReadEntries(SqliteDatabase database) {
    CheckIntegrity(database);
    // A new file is made with its table, so one that opens without it, even empty, has lost what it held.
    if (!database.Query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'").Step()) {
        throw SqliteError(SqliteError::Cause::Damaged, "it has no table of preferences");
    }
    PreferenceFile::Entries entries;
    for (auto row = database.Query("SELECT key, value FROM prefs"); row.Step();) {
        entries.emplace(row.Text(0), row.Value(1));
    }
    return entries;
}

/// A full or read-only disk has no room for the side files that an ordinary connection makes.
SqliteDatabase OpenWithoutSideFiles(const fs::path& file) {
    const auto journal = WithSuffix(file, "-wal");
    if (!fs::exists(journal) || fs::is_empty(journal)) return SqliteDatabase(file, SqliteDatabase::Access::Snapshot);
    SqliteDatabase database(file);
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");  // Keeps the journal's index in memory.
    return database;
}

void RemoveWithSideFiles(const fs::path& file) {
    std::error_code ignored;
    for (const auto* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(WithSuffix(file, suffix), ignored);
}

/// Makes the file with its table aside and then moves it in, so that a kill or a full disk never leaves one without.
void CreateWhole(const fs::path& file) {
    const auto draft = WithSuffix(file, ".new");
    RemoveWithSideFiles(draft);
    try {
        {
            SqliteDatabase database(draft);
            // It has nothing to lose yet: do not hold the first frame up for the disk.
            database.ExecuteScript(
                "PRAGMA synchronous = OFF; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        }
        fs::rename(draft, file);
    } catch (const std::runtime_error&) {
        RemoveWithSideFiles(draft);
        throw;
    }
}

}  // namespace

PreferenceFile::Entries PreferenceFile::Load() {
    Entries entries;
    try {
        if (fs::exists(path)) entries = Read();
    } catch (const SqliteError& error) {
        if (!IsDamage(error)) throw;
        setAside = true;
        LogError("The save {} is damaged ({}). It was set aside as {}, and the game starts afresh.", path.string(),
                 error.what(), SetAside().filename().string());
    }
    loaded = true;
    return entries;
}

PreferenceFile::Entries PreferenceFile::Read() const {
    CheckWriteVersion(path);
    try {
        return ReadEntries(SqliteDatabase(path));
    } catch (const SqliteError& error) {
        if (error.cause != SqliteError::Cause::Disk) throw;
        return ReadEntries(OpenWithoutSideFiles(path));
    }
}

fs::path PreferenceFile::SetAside() const {
    auto shelf = WithSuffix(path, ".damaged");
    for (int number = 2; fs::exists(shelf); ++number) shelf = WithSuffix(path, fmt::format(".damaged-{}", number));
    for (const auto* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(WithSuffix(path, suffix))) fs::rename(WithSuffix(path, suffix), WithSuffix(shelf, suffix));
    }
    return shelf;
}

SqliteDatabase PreferenceFile::OpenForWriting() const {
    if (!loaded) throw std::runtime_error("the save could not be read, so it is left as it is");
    if (!fs::exists(path)) CreateWhole(path);
    SqliteDatabase database(path);
    // Only a new file is changed by this, and it has nothing to lose: do not hold the first frame up for the disk.
    database.ExecuteScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    return database;
}

void PreferenceFile::Write(const Entries& entries, const Keys& changed, Durability durability) {
    // A failure drops the connection, because one that was opened on a read-only disk stays read-only.
    auto database = writer ? *std::exchange(writer, std::nullopt) : OpenForWriting();
    const bool sync = durability == Durability::SurvivesPowerLoss;
    database.Execute(sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    {
        SqliteTransaction transaction(database);
        database.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
        for (const auto& key : changed) {
            if (const auto entry = entries.find(key); entry != entries.end()) {
                database.Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", key, entry->second);
            } else {
                database.Execute("DELETE FROM prefs WHERE key = ?", key);
            }
        }
        // SQLite syncs only a transaction that wrote something.
        if (sync) database.Execute("PRAGMA user_version = 1");
        transaction.Commit();
    }
    writer = std::move(database);
}

}  // namespace quorvex::engine
