#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/sqlite.h"

namespace quorvex::platform {

constexpr std::string_view kBackendFileName = "backend.sqlite3";

/// Opens the backend's file in a data folder, making folder, file and tables where they are missing. Throws if it
/// cannot.
engine::SqliteDatabase OpenBackendDatabase(const std::filesystem::path& dataDir, bool waitForDisk);

/// The random key of that name, made on first use. It is kept in the database, so that tokens outlive a restart.
std::string BackendSecret(engine::SqliteDatabase& database, std::string_view name);

}  // namespace quorvex::platform
