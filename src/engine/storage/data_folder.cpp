#include "engine/storage/data_folder.h"

#include <cstdlib>

#include <fmt/format.h>

namespace quorvex::engine {
namespace {

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) {
        throw std::runtime_error(fmt::format("Cannot create the data folder {}: {}", path.string(), failure.message()));
    }
    Lock();
}

void DataFolder::Lock() {
    const auto file = path / "quorvex.lock";
    // SQLite will not lock a file that holds anything but a database, so the lock file is kept empty.
    std::error_code ignored;
    std::filesystem::resize_file(file, 0, ignored);
    try {
        lock.emplace(file);
        lock->ExecuteScript("PRAGMA journal_mode = OFF; BEGIN EXCLUSIVE");
    } catch (const SqliteError& error) {
        // A read-only folder cannot be locked. The game still starts, and the first save tells the player.
        if (error.cause != SqliteError::Cause::Busy) return;
        throw std::runtime_error(fmt::format("Another game is already running on the data folder {}", path.string()));
    }
}

std::filesystem::path DataFolder::Default() {
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "quorvex";
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "quorvex";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

}  // namespace quorvex::engine
