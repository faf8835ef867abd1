/*
 * Converts the two level pages between sheet rows, typed structs and JSON. Each ReadAll first
 * checks the columns it cannot do without, then copies every row that is not blank; the columns
 * common to both kinds go through ReadShared and SharedJson. SpreadshetContent joins both pages of
 * one language and keeps no reference to the sheets.
 */
#include "flow/content/sheets/level_rows.h"

#include <nlohmann/json.hpp>

namespace quorvex::flow {
namespace {

// AUTO_ANSWER is in neither list of required columns, so it is empty on a page without that
// column.
LevelRow ReadShared(const Sheet::Row& row) {
    return {
        .ID = row.Text("ID"),
        .CATEGORY = row.Text("CATEGORY"),
        .TEXT = row.Text("TEXT"),
        .AUTO_ANSWER = row.Text("AUTO_ANSWER"),
        .ANSWER = row.Text("ANSWER"),
        .LEVEL_END_INFO = row.Text("LEVEL_END_INFO"),
        .where = row.Where(),
    };
}

// The order here is the order in the output, as ordered_json keeps it. The row's place is for
// errors and is left out.
nlohmann::ordered_json SharedJson(const LevelRow& row) {
    return {{"ID", row.ID},         {"CATEGORY", row.CATEGORY},
            {"TEXT", row.TEXT},     {"AUTO_ANSWER", row.AUTO_ANSWER},
            {"ANSWER", row.ANSWER}, {"LEVEL_END_INFO", row.LEVEL_END_INFO}};
}

}  // namespace

std::filesystem::path LevelPagePath(core::TarvelLocalizationLanguages language, std::string_view page) {
    return fmt::format("levels/{}/{}.csv", CodeOf(language), page);
}

std::filesystem::path TextPagePath() {
    return fmt::format("text/{}.csv", kTextPage);
}

std::vector<ExcelLevelData> ExcelLevelData::ReadAll(const Sheet& page) {
    // CTG_UZUN and INFO_UZUN are not required and read as empty when absent.
    page.RequireColumns({"ID", "DIFFICULTY_TIER", "CATEGORY", "TEXT", "ANSWER", "LEVEL_END_INFO"});
    std::vector<ExcelLevelData> rows;
    SheetProblems problems;
    for (const auto& row : page.Rows()) {
        rows.push_back(
            {ReadShared(row), row.Number("DIFFICULTY_TIER", 0), row.Text("CTG_UZUN"), row.Text("INFO_UZUN")});
        // These mistakes are collected over the whole page, whereas a DIFFICULTY_TIER that is no
        // number throws at once.
        if (!row.Text("STARTING_LETTERS").empty()) {
            problems.Add(row.Where(),
                         "a main level opens no letter at the start: STARTING_LETTERS is for bonus levels");
        }
    }
    problems.ThrowIfAny();
    return rows;
}

nlohmann::ordered_json ExcelLevelData::ToJson() const {
    auto json = SharedJson(*this);
    // None of these names occurs among the shared ones, so update only appends members and
    // overwrites nothing.
    json.update({{"DIFFICULTY_TIER", DIFFICULTY_TIER}, {"CTG_UZUN", CTG_UZUN}, {"INFO_UZUN", INFO_UZUN}});
    return json;
}

std::vector<ExcelLevelDataBonus> ExcelLevelDataBonus::ReadAll(const Sheet& page) {
    page.RequireColumns({"ID", "CATEGORY", "TEXT", "ANSWER", "LEVEL_END_INFO", "STARTING_LETTERS"});
    std::vector<ExcelLevelDataBonus> rows;
    for (const auto& row : page.Rows()) {
        // A count falls back to its usual value both for an empty cell and for a page without the
        // column.
        rows.push_back({ReadShared(row), row.Text("STARTING_LETTERS"),
                        row.Number("CONSONANT_COUNT", BonusLevelAttributes::kUsualConsonants),
                        row.Number("VOWEL_COUNT", BonusLevelAttributes::kUsualVowels)});
    }
    return rows;
}

nlohmann::ordered_json ExcelLevelDataBonus::ToJson() const {
    auto json = SharedJson(*this);
    json.update(
        {{"STARTING_LETTERS", STARTING_LETTERS}, {"CONSONANT_COUNT", CONSONANT_COUNT}, {"VOWEL_COUNT", VOWEL_COUNT}});
    return json;
}

// Members are initialized in the order of their declaration, so a mistake on the main page throws
// before the bonus page is looked at.
SpreadshetContent::SpreadshetContent(const Sheet& mainPage, const Sheet& bonusPage)
    : MainLevels(ExcelLevelData::ReadAll(mainPage)),
      BonusLevels(ExcelLevelDataBonus::ReadAll(bonusPage)),
      mainSource(mainPage.Source()),
      bonusSource(bonusPage.Source()) {}

SpreadshetContent SpreadshetContent::Read(const std::filesystem::path& folder,
                                          core::TarvelLocalizationLanguages language) {
    // The sheets are temporaries that end with this statement, which is fine because the content
    // holds its own strings.
    return {Sheet::Read(folder / LevelPagePath(language, kMainPage)),
            Sheet::Read(folder / LevelPagePath(language, kBonusPage))};
}

}  // namespace quorvex::flow
