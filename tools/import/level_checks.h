#pragma once

#include <string_view>

#include "flow/content/sheets/level_rows.h"

namespace quorvex::import {

inline constexpr std::string_view kTutorialID = "m0000";

/// Throws SheetError, naming the file and the row of everything that would not make a playable level.
void CheckLevels(const flow::SpreadshetContent& content, core::TarvelLocalizationLanguages language);

}  // namespace quorvex::import
