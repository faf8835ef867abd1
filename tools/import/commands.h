#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "flow/content/sheets/auto_arranger.h"
#include "flow/content/sheets/level_rows.h"
#include "import/output_files.h"
#include "platform/backend/http.h"

// Each command makes all of its files in memory, or throws; so a mistake never touches what is on the disk.
namespace quorvex::import {

/// The level page of one kind and language.
struct PageChoice {
    core::TarvelLocalizationLanguages language = core::TarvelLocalizationLanguages::English;
    flow::LevelType levelType = flow::LevelType::Main;
};

/// An export whose rows take the place of a page's.
struct JsonFill {
    std::filesystem::path file;
    PageChoice page;
};

/// Where the designers' documents are.
struct Documents {
    /// The English one holds the texts too.
    core::PerLanguage<std::string> ids;
    /// The address of a page as CSV.
    std::string url = "https://docs.google.com/spreadsheets/d/{document}/gviz/tq?tqx=out:csv&headers=1&sheet={page}";
};

/// The tables that the game loads, from the sheets in a folder.
OutputFiles BuildTables(const std::filesystem::path& sheets, const JsonFill& fill = {});

/// The sheets of the documents that have an id, laid out as BuildTables reads them, and checked as it would.
OutputFiles DownloadSheets(const Documents& documents, const platform::HttpHandler& send);

/// A page's rows as JSON and its suggested layouts as a list, both named after the time.
OutputFiles ExportAutoAligned(const std::filesystem::path& sheets, PageChoice page, const std::tm& localTime,
                              flow::AutoArranger& arranger);

}  // namespace quorvex::import
