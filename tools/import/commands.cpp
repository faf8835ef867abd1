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

constexpr std::size_t kLargestSheet = 16 << 20;

std::string DownloadPage(const Documents& documents, TarvelLocalizationLanguages language, std::string_view page,
                         const platform::HttpHandler& send) {
    const auto url =
        fmt::format(fmt::runtime(documents.url), fmt::arg("document", platform::EscapeUrl(documents.ids[language])),
                    fmt::arg("page", page));
    auto reply = send(
        {.url = url, .timeout = std::chrono::seconds(30), .maxReplyBytes = kLargestSheet, .followRedirects = true});
    if (reply.Succeeded()) return std::move(reply.body);
    const auto reason = reply.error.empty() ? fmt::format("the server answered {}", reply.status) : reply.error;
    throw flow::SheetError(fmt::format("{} {}: cannot be downloaded: {}", NameOf(language), page, reason));
}

}  // namespace

OutputFiles BuildTables(const std::filesystem::path& sheets, const JsonFill& fill) {
    OutputFiles files;
    const auto texts = GoogleImporter::TransferData(Sheet::Read(sheets / flow::TextPagePath()));
    for (const auto language : core::kLanguages) {
        LevelImporter importer(flow::SpreadshetContent::Read(sheets, language), language);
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
    const std::size_t pageCount = (english.empty() ? 0 : 3) + (turkish.empty() ? 0 : 2);
    OutputFiles files;
    const auto fetch = [&](TarvelLocalizationLanguages language, std::string_view page,
                           const std::filesystem::path& file) {
        const auto name = fmt::format("{} {}", NameOf(language), page);
        const std::string& csv = files[file] = DownloadPage(documents, language, page, send);
        engine::LogInfo("{} -- progress: {}%", name, 100 * files.size() / pageCount);
        return Sheet(name, csv);
    };

    for (const auto language : core::kLanguages) {
        if (documents.ids[language].empty()) continue;
        CheckLevels({fetch(language, flow::kMainPage, flow::LevelPagePath(language, flow::kMainPage)),
                     fetch(language, flow::kBonusPage, flow::LevelPagePath(language, flow::kBonusPage))},
                    language);
    }
    if (!english.empty()) {
        GoogleImporter::TransferData(
            fetch(TarvelLocalizationLanguages::English, flow::kTextPage, flow::TextPagePath()));
    }
    return files;
}

}  // namespace quorvex::import
