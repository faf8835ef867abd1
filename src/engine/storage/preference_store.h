#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preference_file.h"

namespace quorvex::engine {

/// Integers, floats and texts under text keys, read from the data folder once and served from memory. What else a
/// file holds is kept as it is.
/// The changes between two commits reach the file together or not at all. Trouble with the disk is logged once and
/// never thrown: the game plays on, and the changes wait.
class PreferenceStore {
public:
    /// How many commits are sat out after a failed write: five seconds of frames.
    static constexpr int kCommitsBetweenRetries = 300;

    explicit PreferenceStore(const std::filesystem::path& dataDir);
    /// Flushes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    /// The folder's save was damaged and set aside at the start, so this run began with nothing.
    bool StartedAfresh() const { return file.WasSetAside(); }

    /// A key that is missing, or holds another type, answers the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// The entry of whatever type, as it is stored; nothing for a missing key. For what must be kept as it was.
    std::optional<SqliteValue> GetValue(std::string_view key) const;
    void SetValue(std::string_view key, SqliteValue value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Ends a frame: writes its changes without waiting for the disk. False while changes remain unwritten.
    bool Commit();
    /// Commits, even between retries, and waits for the disk. False when the data is not safely there.
    bool Flush();

private:
    template <typename T>
    const T* Find(std::string_view key) const;
    bool Write(PreferenceFile::Durability durability);

    PreferenceFile file;
    PreferenceFile::Entries entries;
    PreferenceFile::Keys changed;
    bool synced = true;
    bool failing = false;
    int commitsUntilRetry = 0;
};

}  // namespace quorvex::engine
