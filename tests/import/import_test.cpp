/*
 * Runs the importer on small sheets in a temporary folder, from spreadsheet pages to the tables a
 * game loads. Each test starts with sound sheets for every language, kept both in memory and on
 * disk. A test edits a copy or the downloaded replies, runs the step in question, and checks
 * either the loaded levels or the message of the error. Writing, downloading and exporting are
 * covered too, including that a failure leaves the old files as they were.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "flow/content/language_levels.h"
#include "import/commands.h"
#include "support/temp_dir.h"

namespace quorvex::import {
namespace {

namespace fs = std::filesystem;
using enum core::TarvelLocalizationLanguages;
using testing::HasSubstr, testing::ThrowsMessage;

// These paths serve both as keys of the sheets in memory and as places below the temporary folder,
// and they begin the error messages too.
constexpr auto kMain = "levels/en/MainLevels.csv", kBonus = "levels/en/BonusLevels.csv",
               kTexts = "text/LOCALIZATION.csv";

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Fills a layout up to the size of the board: GO_TEAM has 7 characters and gets 45 more
// underscores to make 52. The length is counted in bytes, so the layout passed in must be ASCII.
std::string Padded(std::string layout) {
    layout.resize(flow::board::kCells, '_');
    return layout;
}

/// The shipped texts, and small level sheets as a spreadsheet saves them, without the optional columns.
class Import : public testing::Test {
protected:
    Import() {
        for (const auto language : core::kLanguages) {
            // The page has what a spreadsheet may save: a byte order mark, Windows line ends, an
            // empty row, a quoted comma and doubled quotation marks. The empty row is counted, so
            // m0001 is in row 4 and m0021 in row 5.
            sheets[flow::LevelPagePath(language, flow::kMainPage)] = fmt::format(
                "\uFEFFID,DIFFICULTY_TIER,CATEGORY,TEXT,AUTO_ANSWER,ANSWER,LEVEL_END_INFO,CTG_UZUN,INFO_UZUN\r\n"
                "m0000,1,C,A SLICE,,{},,,\r\n\r\n"
                "m0001,1,C,\"Go, team\",,{},\"Say \"\"go\"\"\",,\r\n"
                "m0021,2,C,Well-done,,{},,,\r\n",
                Padded("A_SLICE"), Padded("GO_TEAM"), Padded("WELL_DONE"));
            sheets[flow::LevelPagePath(language, flow::kBonusPage)] =
                fmt::format("ID,CATEGORY,TEXT,AUTO_ANSWER,ANSWER,LEVEL_END_INFO,STARTING_LETTERS\nb0001,C,Hello,,{},,L",
                            Padded("HELLO"));
        }
        // Turkish has no W, so the word is changed in the text and in the layout alike, as the two
        // must spell the same.
        Replace(sheets["levels/tr/MainLevels.csv"], "Well-", "Gell-");
        Replace(sheets["levels/tr/MainLevels.csv"], "WELL_", "GELL_");
        sheets[kTexts] = Read(fs::path(QUORVEX_SOURCE_DIR) / "assets" / kTexts);
        flow::WriteAll(folder.Path(), sheets);
    }

    // Changes the first match only. If there is none, replace throws out_of_range, so a case whose
    // text no longer occurs in the sheet cannot pass unnoticed.
    static void Replace(std::string& text, std::string_view from, std::string_view to) {
        text.replace(text.find(from), from.size(), to);
    }

    // Builds the tables of all languages, so a mistake in a Turkish sheet is reported here as
    // well, but loads just the English levels.
    flow::LanguageLevels Build(const JsonFill& fill = {}) {
        const auto tables = BuildTables(folder.Path(), fill);
        return flow::LanguageLevels::Load(nlohmann::json::parse(tables.at("levels/en.json")), English);
    }

    test::TempDir folder;
    OutputFiles sheets;
};

TEST_F(Import, FillsInWhatASheetLeavesOut) {
    const auto levels = Build();
    // The sheet names no starting letters, and the tutorial still opens the first and last letter
    // of A_SLICE.
    EXPECT_EQ(levels.tutorial.InitialRawText(), Padded("A_____E"));
    // The row m0000 becomes the tutorial, so two main levels remain and m0001 is at index 0.
    ASSERT_EQ(levels.main.size(), 2);
    EXPECT_EQ(levels.main[0].LevelEndInfo(), "Say \"go\"");
    EXPECT_TRUE(levels.main[0].NotRandomLevel);
    EXPECT_FALSE(levels.main[1].NotRandomLevel);
    EXPECT_EQ(levels.main[1].DifficultyTier(), 2);
    // The starting letter L opens both of its cells in HELLO.
    EXPECT_EQ(levels.bonus.at(0).InitialRawText(), Padded("__LL"));
    EXPECT_EQ(levels.bonus.at(0).numberOfConsonantSelection, 3);
}

TEST_F(Import, NamesTheFileAndRowOfEachMistake) {
    const struct {
        const char *file, *from, *to, *error;
    } cases[] = {
        {kMain, "GO_TEAM_", "GO_TEAM", "row 4: m0001: ANSWER has a length of 51"},
        {kMain, "GO_TEAM", "GÖ_TEAM", "row 4: m0001: ANSWER holds \"Ö\""},
        {"levels/tr/MainLevels.csv", "GO_TEAM", "XO_TEAM", "row 4: m0001: ANSWER holds \"X\""},
        {kMain, "GO_TEAM", "GO_TEAR", "row 4: m0001: ANSWER does not spell"},
        {kMain, "GO_TEAM_", "GO_TE_AM", "row 4: m0001: ANSWER does not spell"},
        {kMain, "Go, team", "Go, team 7", "row 4: m0001: ANSWER does not spell"},
        {kMain, "Go, team", "Go, teamé", "row 4: m0001: ANSWER does not spell"},
        {kMain, "m0021", "m0001", "row 5: the ID m0001 is repeated"},
        {kMain, "m0021", "x21", "row 5: the ID \"x21\""},
        {kMain, "m0021,2", "m0021,4", "row 5: m0021: DIFFICULTY_TIER"},
        {kMain, "m0021,2", "m0021,two", "row 5: DIFFICULTY_TIER \"two\""},
        {kMain, "m0000", "m0002", "no row has the tutorial's ID"},
        {kMain, ",ANSWER", ",LAYOUT", "row 1: the column ANSWER is missing"},
        {kMain, "\"Go, team\"", "Go, team", "row 4: there are more cells"},
        {kBonus, "Hello", "\"Hello", "row 2: a quotation mark"},
        {kBonus, "Hello", "H\xE9llo", "row 2: the text is not UTF-8"},
        {kBonus, ",,L", ",,HELO", "row 2: b0001: no letter is left"},
        {kTexts, "GAME_NAME", "TITLE", "row 2: \"TITLE\" is not a text key"},
        {kTexts, "INCORRECT_GUESS", "GAME_NAME", "row 3: the key GAME_NAME is repeated"},
        {kTexts, "GAME_NAME,QUORVEX,QUORVEX", "", "no row has the key GAME_NAME"},
        {kTexts, "QUORVEX,QUORVEX", "QUORVEX,", "row 2: GAME_NAME has no TR text"},
    };
    // Each case spoils a fresh copy and writes all sheets again, which also repairs the file
    // spoiled by the case before. GO_TE_AM keeps the length of 52 and moves only the gap, so it is
    // caught by its spelling.
    for (const auto& [file, from, to, error] : cases) {
        auto broken = sheets;
        Replace(broken[file], from, to);
        flow::WriteAll(folder.Path(), broken);
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<flow::SheetError>(HasSubstr(fmt::format("{}: {}", file, error))));
    }

    auto opening = sheets;
    Replace(opening[kMain], "INFO_UZUN\r\n", "INFO_UZUN,STARTING_LETTERS\r\n");
    // Only the first matching row gets the letters, and that is the tutorial in row 2.
    Replace(opening[kMain], ",,,\r\n", ",,,,AE\r\n");
    flow::WriteAll(folder.Path(), opening);
    EXPECT_THAT([&] { Build(); }, ThrowsMessage<flow::SheetError>(HasSubstr("row 2: a main level opens no letter")));
}

TEST_F(Import, AFailedWriteLeavesEveryOldFile) {
    // The second path lies below an existing regular file, so it cannot be created. The first file
    // could be written, yet it must keep its old content.
    EXPECT_ANY_THROW(flow::WriteAll(folder.Path(), {{kMain, "new"}, {fs::path(kTexts) / "below_a_file", "new"}}));
    EXPECT_EQ(Read(folder.Path() / kMain), sheets[kMain]);
}

TEST_F(Import, DownloadsOnlySheetsThatWouldBuild) {
    const Documents documents{.ids = {.english = "doc"}, .url = "{document}/{page}"};
    std::map<std::string, platform::HttpResponse> replies{{"doc/MainLevels", {200, sheets[kMain]}},
                                                          {"doc/BonusLevels", {200, sheets[kBonus]}},
                                                          {"doc/LOCALIZATION", {200, sheets[kTexts]}}};
    const auto download = [&] {
        // The lookup throws for an address that is not in the table, so a request for any other
        // page would fail the test.
        return DownloadSheets(documents, [&](const platform::HttpRequest& request) { return replies.at(request.url); });
    };
    EXPECT_EQ(download(), (OutputFiles{{kMain, sheets[kMain]}, {kBonus, sheets[kBonus]}, {kTexts, sheets[kTexts]}}));

    // A page that asks for a sign-in arrives with status 200, so the content has to be checked as
    // well as the status.
    replies["doc/LOCALIZATION"] = {200, "<html>Please sign in</html>"};
    EXPECT_THAT(download, ThrowsMessage<flow::SheetError>(HasSubstr("English LOCALIZATION: row 1")));
    // The sign-in page is still among the replies, yet the failed download is the error that gets
    // reported.
    replies["doc/BonusLevels"] = {404};
    EXPECT_THAT(download, ThrowsMessage<flow::SheetError>(HasSubstr("BonusLevels: cannot be downloaded")));
}

TEST_F(Import, AnExportCanBeEditedAndReadBack) {
    flow::AutoArranger arranger;
    // In a tm the months count from 0 and the years from 1900, so 2 is written as 03 and 125 as
    // 2025 in the file names.
    const std::tm time{.tm_sec = 9, .tm_min = 5, .tm_hour = 14, .tm_mday = 3, .tm_mon = 2, .tm_year = 125};
    auto files = flow::ExportAutoAligned(
        flow::SpreadshetContent::Read(folder.Path(), core::TarvelLocalizationLanguages::English), {}, time, arranger);
    EXPECT_THAT(files.at("AnswersList__English__Main__2025-03-03_14-05-09.txt"),
                testing::StartsWith(arranger.AutoArrange("A SLICE") + "\n"));

    const fs::path rows = "LevelsJSON__English__Main__2025-03-03_14-05-09.txt";
    // The edit touches m0021, the one row with tier 2. Its sheet still says 2, so the 3 read back
    // below can come only from the edited export.
    Replace(files.at(rows), "\"DIFFICULTY_TIER\": 2", "\"DIFFICULTY_TIER\": 3");
    flow::WriteAll(folder.Path(), files);
    EXPECT_EQ(Build({.file = folder.Path() / rows}).main.at(1).DifficultyTier(), 3);
}

}  // namespace
}  // namespace quorvex::import
