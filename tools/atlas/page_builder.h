#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "atlas/image.h"
#include "engine/render/sprite.h"

namespace quorvex::atlas {

/// A picture on its way into a page.
struct Raster {
    Image image;
    /// The drawing's size in these pixels. Halving an odd size leaves the last pixel only partly inside.
    engine::Vec2 extent;

    Raster Halved() const { return {image.Halved(), extent / 2.f}; }
};

/// Packs rasters into one page, trimmed of their transparent margins, and writes it out in bands.
class PageBuilder {
public:
    explicit PageBuilder(engine::Resolution resolution);

    /// Returns the number by which to ask for the raster's place.
    std::size_t Add(Raster raster);
    /// Packs the page, writes its bands as FOLDER/NAME-ROW.png, and describes it for the catalogue.
    nlohmann::json Write(const std::filesystem::path& folder, const std::string& name);
    /// Known once the page is written.
    engine::SpriteImage PlaceOf(std::size_t raster) const;

private:
    struct Item {
        Raster raster;
        Area visible;
        glm::ivec2 corner{0};
    };

    /// Gives every item its corner, and tells how far they reach.
    glm::ivec2 Pack();

    int width, top;
    std::vector<Item> items;
    std::size_t white;
};

}  // namespace quorvex::atlas
