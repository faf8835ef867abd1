/*
 * Reads the localization page row by row into one table of texts per language. Mistakes are
 * collected along the way and thrown together at the end, so that one run shows them all.
 */
#include "import/google_importer.h"

#include "engine/base/log.h"

namespace quorvex::import {

core::PerLanguage<core::LaguageContentsDictionary> GoogleImporter::TransferData(const flow::Sheet& page) {
    page.RequireColumns({"KEY", "EN", "TR"});
    core::PerLanguage<core::LaguageContentsDictionary> tables;
    flow::SheetProblems problems;

    for (const auto& row : page.Rows()) {
        const std::string name = row.Text("KEY");
        const auto key = core::FindTextKey(name);
        if (!key) {
            problems.Add(row.Where(), fmt::format("\"{}\" is not a text key", name));
        } else if (tables.english.contains(*key)) {
            problems.Add(row.Where(), fmt::format("the key {} is repeated", name));
        } else {
            // Both entries are written even when a text is empty. The English table thus records
            // each key seen, which the test for repeats and the search for missing keys rely on. A
            // row that lacks both texts is reported once, for EN.
            const bool english = !(tables.english[*key] = row.Text("EN")).empty();
            const bool turkish = !(tables.turkish[*key] = row.Text("TR")).empty();
            if (!english || !turkish) {
                problems.Add(row.Where(), fmt::format("{} has no {} text", name, english ? "TR" : "EN"));
            }
        }
    }
    for (const auto name : core::kTextKeyNames) {
        if (!tables.english.contains(*core::FindTextKey(name))) {
            problems.Add(page.Source(), fmt::format("no row has the key {}", name));
        }
    }
    // Has to come after both loops, and before the tables are returned, as they may be incomplete
    // until then.
    problems.ThrowIfAny();
    engine::LogInfo("Transfer completed!");
    return tables;
}

}  // namespace quorvex::import
