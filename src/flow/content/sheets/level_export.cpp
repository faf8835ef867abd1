/*
 * Lays out each level text of the chosen page with the arranger and returns two files in memory,
 * the rows as JSON and the layouts as a list. Nothing is written to disk here.
 */
#include "flow/content/sheets/level_export.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace quorvex::flow {
namespace {

// The rows are a copy, so filling AUTO_ANSWER leaves the caller's content as it was. It must be
// set before ToJson, which writes it out. Line n of the list belongs to element n of the JSON.
template <typename Row>
OutputFiles Export(std::vector<Row> rows, std::string_view nameEnding, AutoArranger& arranger) {
    auto json = nlohmann::ordered_json::array();
    std::string answers;
    for (Row& row : rows) {
        row.AUTO_ANSWER = arranger.AutoArrange(row.TEXT);
        json.push_back(row.ToJson());
        answers += row.AUTO_ANSWER + '\n';
    }
    return {{fmt::format("LevelsJSON__{}", nameEnding), json.dump(2) + '\n'},
            {fmt::format("AnswersList__{}", nameEnding), answers}};
}

}  // namespace

OutputFiles ExportAutoAligned(const SpreadshetContent& content, PageChoice page, const std::tm& localTime,
                              AutoArranger& arranger) {
    // The time has hyphens because Windows allows no colon in a file name: 14:05:07 becomes
    // 14-05-07.
    const auto nameEnding =
        fmt::format("{}__{}__{:%Y-%m-%d_%H-%M-%S}.txt", NameOf(page.language), NameOf(page.levelType), localTime);
    return page.levelType == LevelType::Main ? Export(content.MainLevels, nameEnding, arranger)
                                             : Export(content.BonusLevels, nameEnding, arranger);
}

}  // namespace quorvex::flow
