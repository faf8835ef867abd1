/*
 * Scans a source folder for .h and .cpp files, feeds the text of each to a single TypeLister, and
 * writes the types found as table rows. The lister gathers across files and hands its types back
 * sorted, so the table does not depend on the order in which the folder is walked. That lets the
 * comparison in WriteIfChanged tell a real change from none.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "types/type_lister.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    std::ostringstream text;
    // For an empty file this inserts nothing and sets failbit on text, yet str() still returns an
    // empty string.
    text << file.rdbuf();
    return text.str();
}

/// Leaves an unchanged list alone, so that nothing is compiled again for it.
void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    if (std::filesystem::exists(path) && ReadFile(path) == text) return;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace

int main(int argc, char** argv) try {
    std::filesystem::path sources, output;
    CLI::App app("Lists the types that the game's sources define, as the lines of a C++ table. The build runs it.");
    app.add_option("--sources", sources, "The folder of the sources, read with its subfolders")->required();
    app.add_option("--output", output, "The file to write")->required();
    CLI11_PARSE(app, argc, argv);

    quorvex::types::TypeLister lister;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) lister.Read(ReadFile(entry.path()));
    }
    std::string table;
    // Doubled braces print as single ones, so TypeLister itself would give {"quorvex::types",
    // "TypeLister"}, on a line of its own.
    for (const auto& [space, type] : lister.Types()) table += fmt::format("{{\"{}\", \"{}\"}},\n", space, type);
    WriteIfChanged(output, table);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvex-types: {}\n", error.what());
    return 1;
}
