#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/localization/language.h"
#include "flow/content/sheets/sheet.h"
#include "platform/backend/http.h"

namespace quorvex::flow {

/// Where the designers' online documents are.
struct Documents {
    /// From the members `documentID_EN`, `documentID_TR` and `url` of a JSON file. Each is optional, as is the file.
    /// Throws when it cannot be read.
    static Documents Read(const std::filesystem::path& file);

    /// The English one holds the texts too. Empty for a language that has no document.
    core::PerLanguage<std::string> ids;
    /// The address of a page as CSV.
    std::string url = "https://docs.google.com/spreadsheets/d/{document}/gviz/tq?tqx=out:csv&headers=1&sheet={page}";
};

/// The download of one page, for a caller who may or may not wait for the network.
class PageDownload {
public:
    PageDownload(const Documents& documents, core::TarvelLocalizationLanguages language, std::string_view page);

    const platform::HttpRequest& Request() const { return request; }
    /// Logs the progress of the run that this page belongs to. Throws SheetError unless the reply holds a sheet.
    Sheet Finish(const platform::HttpResponse& reply, int percentDone) const;

private:
    std::string name;
    platform::HttpRequest request;
};

}  // namespace quorvex::flow
