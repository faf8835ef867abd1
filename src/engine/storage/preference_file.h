#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/storage/sqlite.h"

namespace quorvex::engine {

/// The SQLite file behind the preference store. It never writes over a save that it could not read.
class PreferenceFile {
public:
    using Entries = std::map<std::string, SqliteValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    enum class Durability {
        SurvivesKill,       ///< Handed to the system, without waiting for the disk.
        SurvivesPowerLoss,  ///< On the disk, and so is everything written before.
    };

    explicit PreferenceFile(std::filesystem::path file) : path(std::move(file)) {}

    /// Sets a damaged file aside, logs that, and answers nothing. Throws when the file is there but out of reach.
    Entries Load();

    /// Makes the file agree with `entries` on the `changed` keys: on all of them, or it throws and on none.
    void Write(const Entries& entries, const Keys& changed, Durability durability);

    const std::filesystem::path& Path() const { return path; }
    /// The load found the file damaged and set it aside: what it held is unknown to this run.
    bool WasSetAside() const { return setAside; }

private:
    Entries Read() const;
    std::filesystem::path SetAside() const;
    SqliteDatabase OpenForWriting() const;

    std::filesystem::path path;
    std::optional<SqliteDatabase> writer;
    bool loaded = false, setAside = false;
};

}  // namespace quorvex::engine
