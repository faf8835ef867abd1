/*
 * Checks how a level's raw text becomes words, rows and open letters on a board of 52 cells, and
 * how a plain phrase is laid out on that board. The rows hold 12, 14, 14 and 12 cells and lie end
 * to end in one string, so an index into the string is also a cell number. Everything is built
 * from literals, and no state is shared between the tests.
 */
#include <gmock/gmock.h>

#include "flow/content/level_attributes.h"
#include "flow/content/sheets/auto_arranger.h"

namespace quorvex::flow {
namespace {

using enum core::TarvelLocalizationLanguages;

TEST(LevelLayout, GivesWordsRowsAndOpenLetters) {
    // The first word ends its row and the second starts the next, with no empty cell between them.
    const MainLevelAttributes level(Turkish, {.levelID = "m0012",
                                              .rawAnswer = "________ılık"
                                                           "bir_su________"
                                                           "______________"
                                                           "__________iç",
                                              .initialLettersString = "i3z"});
    EXPECT_EQ(level.LevelIDNumber(), 12);
    EXPECT_EQ(level.Answer(), "ILIKBİRSUİÇ");
    EXPECT_EQ(level.InitialRawText(),
              "____________"
              "_İ____________"
              "______________"
              "__________İ_");
    EXPECT_EQ(level.RowCount(), 3);

    std::vector<std::tuple<int, int, bool>> words;
    for (const auto& word : level.Words())
        words.emplace_back(word.FirstLetterIdx(), word.LastLetterIdx(), word.FirstWordOfTheRow);
    // The rows start at cells 0, 12, 26 and 40. Cells 11 and 12 are neighbours, so the row border
    // alone parts the first two words, and the last word starts at 40 + 10 = 50.
    EXPECT_EQ(words, (decltype(words){{8, 11, true}, {12, 14, true}, {16, 17, false}, {50, 51, true}}));
}

TEST(LevelLayout, DerivesNothingFromABadLayout) {
    // The third layout has the right length, 51 + 1 = 52, and must be refused for its last
    // character.
    for (const auto& layout : {std::string(51, 'A'), std::string(53, 'A'), std::string(51, 'A') + "!"}) {
        MainLevelAttributes level(English, {.levelID = "m7", .rawAnswer = std::string(52, '_')});
        EXPECT_FALSE(level.SetData({.levelID = "m7", .rawAnswer = layout}));
        EXPECT_EQ(level.Answer(), "");
    }
    EXPECT_THROW(ParseLevelNumber("m"), std::invalid_argument);
    EXPECT_THROW(ParseLevelNumber("m12x"), std::invalid_argument);
}

TEST(AutoArrange, PlacesWordsByTheirCountAndLengths) {
    const struct {
        const char *text, *layout;
        bool fits;
    } cases[] = {
        // clang-format off
        {"İLK AŞK",                "____________" "_İLK__________" "_AŞK__________" "____________", true},
        {"GOOD AFTERNOON SIR",     "____________" "_GOOD_________" "AFTERNOON_SIR_" "____________", true},
        {"A BIG DEAL",             "____________" "_A_BIG________" "_DEAL_________" "____________", true},
        {"TRULY WONDERFUL THINGS", "TRULY_______" "_WONDERFUL____" "_THINGS_______" "____________", true},
        {"BETTER LATE THAN NEVER", "BETTER_LATE_" "_THAN_NEVER___" "______________" "____________", true},
        {"ACKNOWLEDGMENTS GO A B", "____________" "______________" "______________" "____________", false},
        {"NO ACKNOWLEDGMENTS",     "____________" "_NO___________" "______________" "____________", false},
        // clang-format on
    };
    // ACKNOWLEDGMENTS has 15 letters and the widest row 14 cells, so it is left out and an error
    // is recorded, while NO before it is still placed. A new arranger for each case keeps that
    // error out of the next one.
    for (const auto& [text, layout, fits] : cases) {
        AutoArranger arranger;
        EXPECT_EQ(arranger.AutoArrange(text), layout);
        EXPECT_EQ(arranger.errorResults.empty(), fits) << text;
    }
}

}  // namespace
}  // namespace quorvex::flow
