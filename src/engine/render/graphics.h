#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"

namespace quorvex::engine {

class Atlas;
class FontSet;
class GlyphCache;

/// Owns what pictures are made from: sprites, fonts and rasterised glyphs. It needs no display, and reads each
/// file only when it is first needed.
class Graphics {
public:
    Graphics();
    /// Takes the sprites from another built atlas than the game's.
    explicit Graphics(std::filesystem::path atlasFolder);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Looks up "group/name". Throws, naming it, when there is no such sprite.
    const Sprite& FindSprite(std::string_view name);
    bool HasSprite(std::string_view name);

    const Atlas& Sprites();
    /// Starts reading the sprites on another thread, for a game whose window takes a while to open.
    void ReadSpritesAhead();
    FontSet& Fonts() { return *fonts; }
    GlyphCache& Glyphs() { return *glyphs; }

private:
    std::filesystem::path atlasFolder;
    std::unique_ptr<Atlas> atlas;
    std::future<std::unique_ptr<Atlas>> atlasAhead;
    std::unique_ptr<FontSet> fonts;
    std::unique_ptr<GlyphCache> glyphs;
};

}  // namespace quorvex::engine
