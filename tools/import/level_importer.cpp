/*
 * Replaces sheet rows with exported ones, builds a language's tutorial, main and bonus levels from
 * the rows, and derives a letter pool from the finished levels. The two GetFromExcel methods
 * overwrite rows inside content without changing their number, so they have to run before
 * ImportLevels, which reads that same content. ImportLevels checks the rows first and converts
 * them after. MakeLetterPool stands apart and works on the result.
 */
#include "import/level_importer.h"

#include <algorithm>

#include "core/localization/localization_tables.h"
#include "engine/base/log.h"
#include "import/level_checks.h"

namespace quorvex::import {

using engine::LogError, engine::LogInfo;

void LevelImporter::GetFromExcelJsonMain(const flow::Sheet& exported) {
    const auto excelMainLevels = flow::ExcelLevelData::ReadAll(exported);
    auto& rows = content.MainLevels;
    if (rows.size() != excelMainLevels.size()) {
        LogError("Generated main levels = {}, excel main levels = {}", std::ssize(rows) - 1, excelMainLevels.size());
    }
    const auto isTutorial = [](const flow::LevelRow& row) { return row.ID == kTutorialID; };
    // The tutorial row is matched by ID and the others by order, so the two lists may hold the
    // tutorial at different places. Sheet rows m0000, a, b with exported rows x, m0000, y become
    // m0000, x, y. Once next reaches the end, further exported rows are dropped.
    auto next = rows.begin();
    for (const auto& row : excelMainLevels) {
        if (isTutorial(row)) {
            std::ranges::replace_if(rows, isTutorial, row);
        } else if (next = std::find_if_not(next, rows.end(), isTutorial); next != rows.end()) {
            *next++ = row;
        }
    }
}

void LevelImporter::GetFromExcelJson(const flow::Sheet& exported) {
    const auto excelBonusLevels = flow::ExcelLevelDataBonus::ReadAll(exported);
    auto& rows = content.BonusLevels;
    if (rows.size() != excelBonusLevels.size()) {
        LogError("Generated bonus levels = {}, excel bonus levels = {}", rows.size(), excelBonusLevels.size());
    }
    // Taking the smaller size keeps the copy inside both lists; with 5 sheet rows and 3 exported
    // ones, the last 2 keep the sheet's values.
    std::copy_n(excelBonusLevels.begin(), std::min(rows.size(), excelBonusLevels.size()), rows.begin());
}

flow::LanguageLevels LevelImporter::ImportLevels() const {
    CheckLevels(content, language);
    auto levels = ImportMainFromContent();
    levels.bonus = ImportBonusFromContent();
    return levels;
}

flow::LanguageLevels LevelImporter::ImportMainFromContent() const {
    const auto& rows = content.MainLevels;
    // content must hold a row with kTutorialID by this point, because the result of find is
    // dereferenced directly.
    flow::LanguageLevels levels{.tutorial = ImportTutorial(*std::ranges::find(rows, kTutorialID, &flow::LevelRow::ID))};
    for (const auto& row : rows) {
        if (row.ID != kTutorialID) levels.main.emplace_back(language, row.Text(), row.DIFFICULTY_TIER);
    }
    // A sheet with nothing but the opening has to go on with those levels.
    if (levels.Scripted().size() < levels.main.size()) {
        for (auto& level : levels.main) {
            level.NotRandomLevel = level.LevelIDNumber() <= flow::LanguageLevels::kScriptedLevels;
        }
    }
    LogInfo("Language: {} - Succesfully imported main levels = {}", NameOf(language), rows.size());
    return levels;
}

std::vector<flow::BonusLevelAttributes> LevelImporter::ImportBonusFromContent() const {
    std::vector<flow::BonusLevelAttributes> levels;
    levels.reserve(content.BonusLevels.size());
    for (const auto& row : content.BonusLevels) {
        levels.emplace_back(language, row.Text(), row.CONSONANT_COUNT, row.VOWEL_COUNT);
    }
    return levels;
}

flow::MainLevelAttributes LevelImporter::ImportTutorial(const flow::ExcelLevelData& row) const {
    // The hand teaches five letters and the tutorial is won by them alone, so it opens every other letter of its
    // quotation. No other main level opens any.
    flow::LevelText text = row.Text();
    auto open = core::LettersOf(text.rawAnswer, language);
    // std::erase takes out every occurrence of a taught letter, so one that is repeated in the
    // quotation is not opened at any of its places.
    for (const auto taught : core::LocalizationContentsSO::LoadTutorialLetterSet(language)) std::erase(open, taught);
    text.initialLettersString = core::ToString(open);
    flow::MainLevelAttributes tutorial(language, std::move(text), row.DIFFICULTY_TIER);
    tutorial.NotRandomLevel = true;
    return tutorial;
}

core::LetterPoolForBotsSO MakeLetterPool(const flow::LanguageLevels& levels) {
    const auto language = levels.tutorial.Language();
    std::vector<core::Letter> quoted;
    for (const auto& level : levels.main) {
        LogInfo("MainLevel:  {} {} {}", NameOf(language), level.LevelID(), level.Answer());
        // Repeats are kept, since the pool works from counts. The tutorial's quotation is not
        // among them.
        quoted.insert(quoted.end(), level.QuoteLetterArray().begin(), level.QuoteLetterArray().end());
    }
    auto pool = core::LetterPoolForBotsSO::SortConsonantLetters(core::LanguageSetSO(language), quoted);
    for (const auto& [letter, count] : pool.letterCountInQuotesDictionary) LogInfo("{} --> {}", letter, count);
    return pool;
}

}  // namespace quorvex::import
