#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <vector>

#include "engine/render/atlas/atlas.h"
#include "engine/render/sdl.h"
#include "engine/render/text/glyph_sheet.h"

namespace quorvex::engine {

/// An atlas page on the graphics card. Its bands start to decode on other threads as soon as it is made.
class PageTexture {
public:
    PageTexture(SDL_Renderer& renderer, const AtlasPage& page);

    bool Loaded() const { return arriving.empty(); }
    /// Uploads the next band if it has been decoded.
    void LoadStep();
    void FinishLoading();
    /// Uploads the blocks of the sheet that changed since this page last saw it.
    void CopyGlyphs(const std::shared_ptr<const GlyphSheet>& sheet);

    SDL_Texture* Texture() const { return texture.get(); }

private:
    struct ArrivingBand {
        int top = 0;
        std::future<SdlSurface> pixels;
    };

    void UploadNextBand();
    void UploadBlock(const GlyphSheet& sheet, int block);

    LibraryHandle<SDL_Texture, SDL_DestroyTexture> texture;
    std::deque<ArrivingBand> arriving;
    std::weak_ptr<const GlyphSheet> copiedSheet;
    std::array<std::uint64_t, GlyphSheet::kBlocks> copiedVersions{};
    std::vector<std::uint32_t> staging;
};

}  // namespace quorvex::engine
