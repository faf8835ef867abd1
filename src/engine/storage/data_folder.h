#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/sqlite.h"

namespace quorvex::engine {

/// The folder of saves and logs, which belongs to one running game for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws when that fails, or when another game holds it.
    explicit DataFolder(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return path; }

    /// The game's place in the user's XDG data folder.
    static std::filesystem::path Default();

private:
    void Lock();

    std::filesystem::path path;
    /// SQLite's file lock is portable, holds within one process too, and ends with a killed process.
    std::optional<SqliteDatabase> lock;
};

}  // namespace quorvex::engine
