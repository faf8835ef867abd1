#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "atlas/drawing.h"
#include "atlas/page_builder.h"

namespace quorvex::atlas {

/// Collects sprites into the pages of both resolutions, and writes those with their catalogue.
class AtlasBuilder {
public:
    AtlasBuilder();

    void Add(const std::string& name, const Drawing& drawing, Image image);
    void Write(const std::filesystem::path& folder);

private:
    struct Entry {
        std::string name;
        Drawing drawing;
        std::size_t page = 0;
        /// For each resolution, the numbers of its rasters on that page.
        std::array<std::vector<std::size_t>, 2> rasters;
    };

    nlohmann::json Describe(const Entry& entry) const;

    /// By resolution; the splash's page comes first.
    std::array<std::vector<PageBuilder>, 2> pages;
    std::vector<Entry> entries;
};

}  // namespace quorvex::atlas
