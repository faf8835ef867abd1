/*
 * Fills one texture from two sources: sprite bands decoded on background threads, and glyph blocks
 * copied from a shared sheet. The constructor queues the bands, and LoadStep or FinishLoading
 * uploads them in that order until none is left. Glyph copying keeps its own record of block
 * versions and does not wait for the bands.
 */
#include "engine/render/atlas/page_texture.h"

#include <algorithm>
#include <chrono>

#include "engine/base/assets.h"
#include "engine/render/png.h"

namespace quorvex::engine {
namespace {

// Gives source + target * (1 - source alpha), so a source alpha of 0 adds its colour and hides
// nothing.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

PageTexture::PageTexture(SDL_Renderer& renderer, const AtlasPage& page) {
    for (const auto& band : page.bands) {
        arriving.push_back({band.top, std::async(std::launch::async, ReadPng, AssetPath(band.file))});
    }
    texture.reset(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.size.x, page.size.y));
    CheckSdl(texture != nullptr, "create an atlas texture");
    CheckSdl(SDL_SetTextureBlendMode(Texture(), PremultipliedBlend()) == 0, "blend premultiplied colours");
    SDL_SetTextureScaleMode(Texture(), SDL_ScaleModeLinear);
    // Making a texture turns texturing off behind the back of SDL's record of the GL state. This puts the record right.
    SDL_GL_UnbindTexture(Texture());
}

void PageTexture::LoadStep() {
    if (Loaded()) return;
    // A wait of zero seconds only asks. Just the front band is asked, so a later one that is ready
    // first waits its turn.
    if (arriving.front().pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) UploadNextBand();
}

void PageTexture::FinishLoading() {
    while (!Loaded()) UploadNextBand();
}

void PageTexture::UploadNextBand() {
    ArrivingBand band = std::move(arriving.front());
    arriving.pop_front();
    // Blocks until the band is decoded, which FinishLoading relies on, and rethrows here whatever
    // ReadPng threw on its thread.
    const SdlSurface pixels = band.pixels.get();
    const SDL_Rect area{0, band.top, pixels->w, pixels->h};
    CheckSdl(SDL_UpdateTexture(Texture(), &area, pixels->pixels, pixels->pitch) == 0, "upload sprites");
}

void PageTexture::CopyGlyphs(const std::shared_ptr<const GlyphSheet>& sheet) {
    // Once the old sheet is gone the weak pointer locks to null, so a new sheet at the same
    // address still counts as different.
    if (copiedSheet.lock() != sheet) {
        copiedSheet = sheet;
        copiedVersions.fill(0);
    }
    for (int block = 0; block < GlyphSheet::kBlocks; ++block) {
        if (copiedVersions[block] == sheet->Version(block)) continue;
        UploadBlock(*sheet, block);
        copiedVersions[block] = sheet->Version(block);
    }
}

void PageTexture::UploadBlock(const GlyphSheet& sheet, int block) {
    const auto coverage = sheet.Coverage(block);
    staging.resize(coverage.size());
    // Premultiplied white has the coverage in all four channels.
    std::ranges::transform(coverage, staging.begin(), [](std::uint8_t value) { return value * 0x01010101u; });
    const glm::ivec2 corner = sheet.BlockCorner(block);
    const SDL_Rect area{corner.x, corner.y, sheet.BlockSide(), sheet.BlockSide()};
    // Four bytes a texel, all equal: coverage 0x80 gives 0x80808080, whatever the byte order.
    CheckSdl(SDL_UpdateTexture(Texture(), &area, staging.data(), area.w * 4) == 0, "upload glyphs");
}

}  // namespace quorvex::engine
