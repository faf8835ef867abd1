/*
 * Reads the SVG and PNG of each sprite named on the command line, adds them to one AtlasBuilder,
 * and writes the atlas after the last. A standard exception on the way becomes a message and exit
 * code 1.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "atlas/atlas_builder.h"

int main(int argc, char** argv) try {
    using namespace quorvex::atlas;

    std::filesystem::path sources, rasters, output;
    std::vector<std::string> sprites;
    CLI::App app("Packs rasterised sprites into the atlas that Quorvex draws from. The build runs it.");
    app.add_option("--sources", sources, "The folder that holds GROUP/NAME.svg")->required();
    app.add_option("--rasters", rasters, "The folder that holds GROUP/NAME.png")->required();
    app.add_option("--output", output, "The folder for atlas.json and the pages")->required();
    app.add_option("sprites", sprites, "Each sprite, as GROUP/NAME");
    // This macro returns from main by itself when the arguments are wrong or help was asked for.
    CLI11_PARSE(app, argc, argv);

    AtlasBuilder atlas;
    for (const std::string& name : sprites) {
        // The name keeps its group, which selects the subfolder here and the page in Add.
        atlas.Add(name, Drawing::Read(sources / (name + ".svg")), Image::Load(rasters / (name + ".png")));
    }
    atlas.Write(output);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "quorvex-atlas: {}\n", error.what());
    return 1;
}
