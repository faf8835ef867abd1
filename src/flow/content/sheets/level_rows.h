#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "flow/content/level_attributes.h"
#include "flow/content/sheets/sheet.h"

namespace quorvex::flow {

inline constexpr std::string_view kMainPage = "MainLevels", kBonusPage = "BonusLevels", kTextPage = "LOCALIZATION";

/// Where a page lies below a folder that is laid out like assets/.
std::filesystem::path LevelPagePath(core::TarvelLocalizationLanguages language, std::string_view page);
std::filesystem::path TextPagePath();

/// The columns that both kinds of level have.
struct LevelRow {
    std::string ID, CATEGORY, TEXT, AUTO_ANSWER, ANSWER, LEVEL_END_INFO;
    /// The file and the row, for errors.
    std::string where;
};

/// A row of the main levels' page. A main level starts with every cell hidden, so the page has no STARTING_LETTERS.
struct ExcelLevelData : LevelRow {
    int DIFFICULTY_TIER = 0;
    std::string CTG_UZUN, INFO_UZUN;

    LevelText Text() const { return {ID, ANSWER, TEXT, CATEGORY, LEVEL_END_INFO, {}}; }
    /// Throws SheetError, also for letters in a STARTING_LETTERS column, which the game would never open.
    static std::vector<ExcelLevelData> ReadAll(const Sheet& page);
    nlohmann::ordered_json ToJson() const;
};

/// A row of the bonus levels' page, on which the two counts are optional.
struct ExcelLevelDataBonus : LevelRow {
    std::string STARTING_LETTERS;
    int CONSONANT_COUNT = 0, VOWEL_COUNT = 0;

    LevelText Text() const { return {ID, ANSWER, TEXT, CATEGORY, LEVEL_END_INFO, STARTING_LETTERS}; }

    /// Throws SheetError.
    static std::vector<ExcelLevelDataBonus> ReadAll(const Sheet& page);
    nlohmann::ordered_json ToJson() const;
};

/// The level pages of one language's document.
struct SpreadshetContent {
    std::vector<ExcelLevelData> MainLevels;
    std::vector<ExcelLevelDataBonus> BonusLevels;
    /// What the two pages are called in errors.
    std::string mainSource, bonusSource;

    SpreadshetContent(const Sheet& mainPage, const Sheet& bonusPage);
    static SpreadshetContent Read(const std::filesystem::path& folder, core::TarvelLocalizationLanguages language);
};

}  // namespace quorvex::flow
