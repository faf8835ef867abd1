#include <CLI/CLI.hpp>

#include "import/google_importer.h"
#include "import/output_files.h"

int main(int argc, char** argv) {
    using namespace quorvex;
    std::filesystem::path from, out;
    CLI::App app("Turns the designers' sheets into the tables that Quorvex loads.", "quorvex-import");
    auto* build = app.add_subcommand("build", "Check the sheets and write the game's tables");
    build->add_option("--from", from, "The folder that holds the sheets")->required();
    build->add_option("--out", out, "The folder to write to")->required();
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    try {
        const auto texts = import::GoogleImporter::TransferData(flow::Sheet::Read(from / "text/LOCALIZATION.csv"));
        import::OutputFiles files;
        for (const auto language : core::kLanguages) {
            files[core::LocalizationContentsSO::TextAssetName(language)] = texts[language].Save().dump();
        }
        import::WriteAll(out, files);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
