#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace quorvex::engine {

/// One texture's worth of sprites, below the room that it leaves for glyphs.
struct AtlasPage {
    /// A page is stored as horizontal bands, which decode side by side and upload one at a time.
    struct Band {
        std::filesystem::path file;
        int top = 0;
    };

    glm::ivec2 size{0};
    /// A texel in the middle of a white patch.
    Vec2 white{0};
    std::vector<Band> bands;
};

/// The catalogue that quorvex-atlas wrote: which sprites there are and where their pixels lie.
class Atlas {
public:
    explicit Atlas(const std::filesystem::path& assetFolder);

    const Sprite* Find(std::string_view name) const;
    /// The first page holds only what the splash needs.
    std::span<const AtlasPage> Pages(Resolution resolution) const { return pages[std::size_t(resolution)]; }

private:
    std::map<std::string, Sprite, std::less<>> sprites;
    std::array<std::vector<AtlasPage>, 2> pages;
};

}  // namespace quorvex::engine
