#pragma once

#include "core/localization/localization_tables.h"
#include "flow/content/sheets/sheet.h"

namespace quorvex::import {

/// Turns the localization page into the text tables.
class GoogleImporter {
public:
    /// Throws SheetError unless every key has exactly one row, with a text in each language.
    static core::PerLanguage<core::LaguageContentsDictionary> TransferData(const flow::Sheet& page);
};

}  // namespace quorvex::import
