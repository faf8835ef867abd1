/*
 * Creates the font set and glyph cache at once but puts off the atlas until Sprites is first
 * called, directly or through a lookup by name. ReadSpritesAhead may start that work earlier on
 * another thread.
 */
#include "engine/render/graphics.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/atlas/atlas.h"
#include "engine/render/text/font_set.h"
#include "engine/render/text/glyph_cache.h"

namespace quorvex::engine {

Graphics::Graphics() : Graphics("art") {}

// The cache is given the fonts, so they are declared, and therefore built, before it and destroyed
// after it.
Graphics::Graphics(std::filesystem::path folder)
    : atlasFolder(std::move(folder)),
      fonts(std::make_unique<FontSet>()),
      glyphs(std::make_unique<GlyphCache>(*fonts)) {}

Graphics::~Graphics() = default;

const Sprite& Graphics::FindSprite(std::string_view name) {
    const Sprite* sprite = Sprites().Find(name);
    if (!sprite) throw std::runtime_error(fmt::format("Missing sprite: {}", name));
    return *sprite;
}

bool Graphics::HasSprite(std::string_view name) {
    return Sprites().Find(name) != nullptr;
}

const Atlas& Graphics::Sprites() {
    // If reading ahead has begun, get() waits for it and rethrows its error. It also empties the
    // future, so it is used only once.
    if (!atlas) atlas = atlasAhead.valid() ? atlasAhead.get() : std::make_unique<Atlas>(atlasFolder);
    return *atlas;
}

void Graphics::ReadSpritesAhead() {
    if (atlas || atlasAhead.valid()) return;
    // The folder is copied, so the thread does not touch this object.
    atlasAhead = std::async(std::launch::async, [folder = atlasFolder] { return std::make_unique<Atlas>(folder); });
}

}  // namespace quorvex::engine
