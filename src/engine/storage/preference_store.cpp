/*
 * Serves preferences from memory and notes which keys differ from the file. Setters and deletions
 * touch only the entries and the set of changed keys; Commit() and Flush() hand both to the file
 * through Write(). A failed write keeps the changed keys, so a later one covers them along with
 * newer changes.
 */
#include "engine/storage/preference_store.h"

#include <utility>

#include "engine/base/log.h"

namespace quorvex::engine {

PreferenceStore::PreferenceStore(const std::filesystem::path& dataDir) : file(dataDir / "prefs.sqlite3") {
    try {
        entries = file.Load();
    } catch (const std::runtime_error& error) {
        // Later writes fail too, because the file refuses them after a failed load. Marking the
        // failure now keeps Write() from logging it a second time.
        failing = true;
        LogError("Cannot read the save {} ({}). It is left as it is, and this run will not be saved.",
                 file.Path().string(), error.what());
    }
}

PreferenceStore::~PreferenceStore() {
    Flush();
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto entry = entries.find(key);
    // Null for a missing key and also for a value of another type: an integer is not converted for
    // GetFloat(), which then gives its fallback.
    return entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    // A stored number too large for an int, such as 3000000000 where int has 32 bits, gives the
    // fallback and is not cut short.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    SetValue(key, std::int64_t{value});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    SetValue(key, double{value});
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    SetValue(key, std::string(value));
}

std::optional<SqliteValue> PreferenceStore::GetValue(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

void PreferenceStore::SetValue(std::string_view key, SqliteValue value) {
    // An equal value causes no write. The type counts as well: integer 1 and floating-point 1.0
    // differ.
    if (const auto entry = entries.find(key); entry != entries.end() && entry->second == value) return;
    entries.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return;
    // Noted before the erase, since `key` may be a view of the entry's own key. A changed key
    // without an entry tells the file to delete its row.
    changed.emplace(key);
    entries.erase(entry);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : entries) changed.insert(key);
    entries.clear();
}

bool PreferenceStore::Commit() {
    if (changed.empty()) return true;
    // After a failure, this many commits return false without trying the disk. If the constant
    // were 3, the fourth commit would try again.
    if (commitsUntilRetry > 0) {
        --commitsUntilRetry;
        return false;
    }
    return Write(PreferenceFile::Durability::SurvivesKill);
}

bool PreferenceStore::Flush() {
    // Does not wait for the retry count. With no changed keys it still writes if the last write
    // was not synced, which brings the earlier commits onto the disk.
    return (changed.empty() && synced) || Write(PreferenceFile::Durability::SurvivesPowerLoss);
}

bool PreferenceStore::Write(PreferenceFile::Durability durability) {
    try {
        file.Write(entries, changed, durability);
    } catch (const std::runtime_error& error) {
        commitsUntilRetry = kCommitsBetweenRetries;
        // Logs the first failure of a series only.
        if (!std::exchange(failing, true)) {
            LogError("Cannot write the save {} ({}). The last save is kept, and the game will try again.",
                     file.Path().string(), error.what());
        }
        return false;
    }
    if (std::exchange(failing, false)) LogInfo("The save {} is being written again", file.Path().string());
    changed.clear();
    commitsUntilRetry = 0;
    synced = durability == PreferenceFile::Durability::SurvivesPowerLoss;
    return true;
}

}  // namespace quorvex::engine
