/*
 * Makes the importer's output files in memory, as a map from path to contents. BuildTables reads
 * the sheets from a folder and writes three tables for each language. DownloadSheets goes the
 * other way round the same layout: it fetches the pages over HTTP, checks them as they arrive and
 * returns their raw bodies.
 */
#include "import/commands.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "import/google_importer.h"
#include "import/level_checks.h"
#include "import/level_importer.h"

namespace quorvex::import {
namespace {

using core::TarvelLocalizationLanguages;
using flow::Sheet;

}  // namespace

OutputFiles BuildTables(const std::filesystem::path& sheets, const JsonFill& fill) {
    OutputFiles files;
    const auto texts = GoogleImporter::TransferData(Sheet::Read(sheets / flow::TextPagePath()));
    for (const auto language : core::kLanguages) {
        LevelImporter importer(flow::SpreadshetContent::Read(sheets, language), language);
        // An export stands for a single page, so it goes only to the importer of its language, and
        // has to be filled in before ImportLevels. With no file named, the sheets are used as they
        // are.
        if (!fill.file.empty() && fill.page.language == language) {
            const Sheet exported = Sheet::ReadJson(fill.file);
            fill.page.levelType == flow::LevelType::Main ? importer.GetFromExcelJsonMain(exported)
                                                         : importer.GetFromExcelJson(exported);
        }
        const auto levels = importer.ImportLevels();
        files[flow::LanguageLevels::AssetName(language)] = levels.Save().dump();
        files[core::LetterPoolForBotsSO::AssetName(language)] = MakeLetterPool(levels).Save().dump();
        files[core::LocalizationContentsSO::TextAssetName(language)] = texts[language].Save().dump();
    }
    engine::LogInfo("Levels imported");
    return files;
}

OutputFiles DownloadSheets(const Documents& documents, const platform::HttpHandler& send) {
    const auto& [english, turkish] = documents.ids;
    // English has a main, a bonus and a text page, Turkish only the first two, since one text page
    // serves both languages. With no id at all this is 0, but then nothing is fetched and nothing
    // divides by it.
    const std::size_t pageCount = (english.empty() ? 0 : 3) + (turkish.empty() ? 0 : 2);
    OutputFiles files;
    const auto fetch = [&](TarvelLocalizationLanguages language, std::string_view page,
                           const std::filesystem::path& file) {
        const flow::PageDownload download(documents, language, page);
        const platform::HttpResponse reply = send(download.Request());
        // Stored before the progress is worked out, so that the count includes this page: with
        // both documents, the first of five pages gives 20 and the last gives 100.
        files[file] = reply.body;
        return download.Finish(reply, static_cast<int>(100 * files.size() / pageCount));
    };

    for (const auto language : core::kLanguages) {
        if (documents.ids[language].empty()) continue;
        // The braces fix the order of the two fetches, main page first.
        CheckLevels({fetch(language, flow::kMainPage, flow::LevelPagePath(language, flow::kMainPage)),
                     fetch(language, flow::kBonusPage, flow::LevelPagePath(language, flow::kBonusPage))},
                    language);
    }
    if (!english.empty()) {
        // Called for its checks alone: the tables are dropped, and a bad page throws before any
        // files are returned.
        GoogleImporter::TransferData(
            fetch(TarvelLocalizationLanguages::English, flow::kTextPage, flow::TextPagePath()));
    }
    return files;
}

}  // namespace quorvex::import
