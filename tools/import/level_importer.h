#pragma once

#include <string_view>
#include <vector>

#include "core/localization/letter_pool_for_bots.h"
#include "flow/content/language_levels.h"
#include "flow/content/sheets/level_rows.h"

namespace quorvex::import {

/// Turns one language's rows into its levels.
class LevelImporter {
public:
    LevelImporter(flow::SpreadshetContent rows, core::TarvelLocalizationLanguages levelLanguage)
        : content(std::move(rows)), language(levelLanguage) {}

    /// These put rows from an export in place of the sheet's, position by position, as far as both go.
    void GetFromExcelJsonMain(const flow::Sheet& exported);
    void GetFromExcelJson(const flow::Sheet& exported);

    /// Throws SheetError with every mistake in the rows.
    flow::LanguageLevels ImportLevels() const;

private:
    flow::LanguageLevels ImportMainFromContent() const;
    std::vector<flow::BonusLevelAttributes> ImportBonusFromContent() const;
    flow::MainLevelAttributes ImportTutorial(const flow::ExcelLevelData& row) const;

    flow::SpreadshetContent content;
    core::TarvelLocalizationLanguages language;
};

/// The opponents' letter pool, from how often each letter occurs in the main levels.
core::LetterPoolForBotsSO MakeLetterPool(const flow::LanguageLevels& levels);

}  // namespace quorvex::import
