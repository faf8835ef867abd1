// The input is the main levels' page and the bonus levels' page, with a form feed between them.

#include "core/localization/letter_case.h"
#include "flow/content/sheets/auto_arranger.h"
#include "fuzz/fuzz.h"
#include "import/level_checks.h"

namespace quorvex::fuzz {
namespace {

using namespace flow;
using Language = core::TarvelLocalizationLanguages;

void CheckPlayable(const LevelText& text, Language language) {
    const MainLevelAttributes level(language, text);
    // Code points are counted, not bytes, since a letter such as Ö takes two bytes in UTF-8 but
    // fills one cell.
    Require(core::ToCodePoints(level.CorrectedRawAnswer()).size() == board::kCells, "a level fills the board");
    Require(level.InitialLetterArray() != level.QuoteLetterArray(), "a level leaves something to guess");
    int letters = 0;
    for (const WordInQuote& word : level.Words()) letters += word.LetterCount();
    Require(letters == std::ssize(level.QuoteCharArray()), "each letter is in one word");
}

// Turns the importer's refusal into false, so that a refused page is skipped and not reported.
// Only SheetError is caught here; any other exception leaves this function.
bool PassesImport(const SpreadshetContent& content, Language language) {
    try {
        import::CheckLevels(content, language);
        return true;
    } catch (const SheetError&) {
        return false;
    }
}

}  // namespace

void Check(std::string_view input) {
    // This has to come first: it takes the main page off the front, and what remains in the input
    // is then read as the bonus page.
    const std::string_view mainPage = TakeUntil(input, '\f');
    const auto content =
        Accepted<SheetError>([&] { return SpreadshetContent(Sheet("main", mainPage), Sheet("bonus", input)); });
    if (!content) return;

    // These checks run before the import rules are applied, so they hold for any page that parses,
    // even one the importer would refuse. The dump throws on text that is not UTF-8, so that must
    // have been refused by now.
    for (const ExcelLevelData& row : content->MainLevels) {
        Require(nlohmann::json::parse(row.ToJson().dump()).at("TEXT") == row.TEXT, "a row can be exported");
        Require(core::ToCodePoints(AutoArranger().AutoArrange(row.TEXT)).size() == board::kCells,
                "a suggested layout fills the board");
    }
    // One page can be playable in one language and refused in another, as with the letter X, which
    // the Turkish sheets may not use. Each language is therefore judged by itself.
    for (const Language language : {Language::English, Language::Turkish}) {
        if (!PassesImport(*content, language)) continue;
        for (const ExcelLevelData& row : content->MainLevels) CheckPlayable(row.Text(), language);
        for (const ExcelLevelDataBonus& row : content->BonusLevels) CheckPlayable(row.Text(), language);
    }
}

}  // namespace quorvex::fuzz
