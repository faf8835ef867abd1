#pragma once

#include <filesystem>
#include <string>

#include "flow/content/sheets/documents.h"
#include "flow/content/sheets/level_export.h"
#include "platform/backend/http.h"

// Each command makes all of its files in memory, or throws; so a mistake never touches what is on the disk.
namespace quorvex::import {

using flow::Documents;
using flow::OutputFiles;

/// An export whose rows take the place of a page's.
struct JsonFill {
    std::filesystem::path file;
    flow::PageChoice page;
};

/// The tables that the game loads, from the sheets in a folder.
OutputFiles BuildTables(const std::filesystem::path& sheets, const JsonFill& fill = {});

/// The sheets of the documents that have an id, laid out as BuildTables reads them, and checked as it would.
OutputFiles DownloadSheets(const Documents& documents, const platform::HttpHandler& send);

}  // namespace quorvex::import
