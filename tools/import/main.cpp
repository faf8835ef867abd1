/*
 * Offers four subcommands that build tables, download sheets, suggest layouts and export rows.
 * Each Add function registers one subcommand and gives it a callback that reads the shared Options
 * once parsing has filled them in. The callbacks run inside app.parse, so what they throw reaches
 * the handlers in main and becomes the exit status. Options has to outlive the app and the log, as
 * both hold references to it.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "import/commands.h"
#include "platform/backend/curl_worker.h"

namespace {

using namespace quorvex;
using core::TarvelLocalizationLanguages;

/// Everything that the command line can say.
struct Options {
    std::filesystem::path from = "assets", out, json;
    flow::PageChoice page;
    import::Documents documents;
    std::vector<std::string> texts;
    bool verbose = false;
};

void AddFolders(CLI::App& command, Options& options) {
    command.add_option("--from", options.from, "The folder that holds levels/en, levels/tr and text")
        ->capture_default_str();
    command.add_option("--out", options.out, "The folder to write to")->required();
}

template <typename Value>
void AddChoice(CLI::App& command, const std::string& name, Value& value, std::map<std::string, Value> choices,
               const std::string& description) {
    // The lambda holds its own copy of choices but a reference to value, so value must still exist
    // when parsing takes place. IsMember rejects unknown names before the function runs, so at()
    // finds its key.
    command
        .add_option_function<std::string>(
            name, [&value, choices](const std::string& chosen) { value = choices.at(chosen); }, description)
        ->check(CLI::IsMember(choices));
}

void AddPageChoice(CLI::App& command, flow::PageChoice& page) {
    AddChoice(command, "--language", page.language,
              {{"en", TarvelLocalizationLanguages::English}, {"tr", TarvelLocalizationLanguages::Turkish}},
              "The page's language; en by default");
    AddChoice(command, "--type", page.levelType, {{"main", flow::LevelType::Main}, {"bonus", flow::LevelType::Bonus}},
              "The page's kind of level; main by default");
}

void ReportUnplaced(const flow::AutoArranger& arranger) {
    for (const auto& text : arranger.errorResults) fmt::print(stderr, "Does not fit the board: {}\n", text);
}

void AddBuild(CLI::App& app, Options& options) {
    auto& command = *app.add_subcommand("build", "Check the sheets and write the tables that the game loads");
    AddFolders(command, options);
    command.add_option("--json", options.json, "An export whose rows replace those of one page");
    AddPageChoice(command, options.page);
    command.callback([&] {
        // BuildTables finishes before WriteAll starts, so nothing is written here when it throws.
        // options.json stays empty when --json is not given.
        flow::WriteAll(options.out, import::BuildTables(options.from, {options.json, options.page}));
    });
}

void AddDownload(CLI::App& app, Options& options) {
    auto& command = *app.add_subcommand("download", "Fetch the sheets as CSV, check them and store them");
    // Without an argument, require_option asks for at least one option of the group, so a single
    // id satisfies the command line.
    auto& ids = *command.add_option_group("Documents")->require_option();
    ids.add_option("--document-en", options.documents.ids.english, "The id of the English levels and of all texts");
    ids.add_option("--document-tr", options.documents.ids.turkish, "The id of the Turkish levels");
    command.add_option("--url", options.documents.url, "The address of a page")->capture_default_str();
    command.add_option("--out", options.out, "The folder for the sheets, usually assets")->required();
    command.callback(
        [&] { flow::WriteAll(options.out, import::DownloadSheets(options.documents, platform::SendAndWait)); });
}

void AddArrange(CLI::App& app, Options& options) {
    auto& command = *app.add_subcommand("arrange", "Print a suggested board layout for each text");
    command.add_option("text", options.texts, "A quotation, in quotation marks")->required();
    command.callback([&] {
        flow::AutoArranger arranger;
        for (const auto& text : options.texts) fmt::print("{}\n", arranger.AutoArrange(text));
        ReportUnplaced(arranger);
        // Each text is tried and printed before the command fails. RuntimeError carries status 1,
        // and app.exit prints nothing for it, so the report above is the last output.
        if (!arranger.errorResults.empty()) throw CLI::RuntimeError();
    });
}

void AddExport(CLI::App& app, Options& options) {
    auto& command = *app.add_subcommand("export", "Write a page's rows as JSON, and a list of suggested layouts");
    AddFolders(command, options);
    AddPageChoice(command, options.page);
    command.callback([&] {
        flow::AutoArranger arranger;
        const auto pages = flow::SpreadshetContent::Read(options.from, options.page.language);
        const auto files = flow::ExportAutoAligned(pages, options.page, fmt::localtime(std::time(nullptr)), arranger);
        flow::WriteAll(options.out, files);
        for (const auto& [name, content] : files) fmt::print("{}\n", (options.out / name).string());
        // The arranger gathers its misfits during ExportAutoAligned, so the report has to follow
        // it. Unlike in arrange, they do not make the command fail.
        ReportUnplaced(arranger);
    });
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // The flag is read at each log line, so the log can be set up before parsing has set it.
    engine::Log log({}, true, [&](engine::LogLevel level, std::string_view text) {
        if (options.verbose && level != engine::LogLevel::Error) fmt::print("{}\n", text);
    });
    log.MakeCurrent();

    CLI::App app("Brings the designers' sheets of levels and texts into Quorvex.", "quorvex-import");
    app.add_flag("-v,--verbose", options.verbose, "Print every step");
    // Subcommands inherit the fallthrough setting when they are added, so it is set before the
    // loop. It lets "build -v" work as well as "-v build".
    app.fallthrough()->require_subcommand(1);
    for (const auto add : {AddBuild, AddDownload, AddArrange, AddExport}) add(app, options);

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        // ParseError derives from std::exception, so its handler has to stand first. A request for
        // help also ends here, with status 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
