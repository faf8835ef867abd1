#pragma once

#include <ctime>

#include "flow/content/sheets/auto_arranger.h"
#include "flow/content/sheets/level_rows.h"
#include "flow/content/sheets/output_files.h"

namespace quorvex::flow {

/// The level page of one kind and language.
struct PageChoice {
    core::TarvelLocalizationLanguages language = core::TarvelLocalizationLanguages::English;
    LevelType levelType = LevelType::Main;
};

/// A page's rows as JSON and its suggested layouts as a list, both named after the time.
OutputFiles ExportAutoAligned(const SpreadshetContent& content, PageChoice page, const std::tm& localTime,
                              AutoArranger& arranger);

}  // namespace quorvex::flow
