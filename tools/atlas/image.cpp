/*
 * Does the pixel work for the atlas: loading, halving, trimming, pasting and saving. Load
 * premultiplies the colours once, so Halved can average the four channels alike without
 * transparent pixels bleeding their colour into the edges. At checks no bounds, so the areas given
 * to Save and Paste must lie inside their images, and Paste's target needs room for the extrusion
 * too.
 */
#include "atlas/image.h"

#include <algorithm>

#include <SDL_image.h>
#include <glm/common.hpp>

#include "engine/render/sdl.h"

namespace quorvex::atlas {

using engine::CheckSdl;
using engine::SdlSurface;

Image::Image(glm::ivec2 size, Pixel fill) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

Image Image::Load(const std::filesystem::path& png) {
    const SdlSurface file(IMG_Load(png.c_str()));
    CheckSdl(file != nullptr, "read " + png.string());
    Image image({file->w, file->h});
    CheckSdl(SDL_ConvertPixels(file->w, file->h, file->format->format, file->pixels, file->pitch,
                               SDL_PIXELFORMAT_RGBA32, image.pixels.data(), file->w * 4) == 0,
             "convert " + png.string());
    for (Pixel& pixel : image.pixels) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
        // Alpha itself stays as it is.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return image;
}

void Image::Save(Area area, const std::filesystem::path& png) const {
    // SDL only reads through this pointer.
    auto* first = const_cast<Pixel*>(&At(area.corner.x, area.corner.y));
    // The surface borrows this image's memory. Its pitch is the whole image's row, so an area
    // narrower than the image still steps correctly from row to row.
    const SdlSurface view(
        SDL_CreateRGBSurfaceWithFormatFrom(first, area.size.x, area.size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
    CheckSdl(view && IMG_SavePNG(view.get(), png.c_str()) == 0, "write " + png.string());
}

Image Image::Halved() const {
    // Odd sizes round up: 5 columns become 3, and the last of them averages column 4 with itself,
    // because the neighbour is clamped to the edge.
    Image half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const int right = std::min(2 * x + 1, size.x - 1), below = std::min(2 * y + 1, size.y - 1);
            const Pixel &a = At(2 * x, 2 * y), &b = At(right, 2 * y), &c = At(2 * x, below), &d = At(right, below);
            for (int i = 0; i < 4; ++i) half.At(x, y)[i] = (a[i] + b[i] + c[i] + d[i] + 2) / 4;
        }
    }
    return half;
}

Area Image::Visible() const {
    glm::ivec2 first = size, last{-1};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y)[3] == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    // A fully transparent image still yields one pixel, so later steps never meet an empty area.
    if (last.x < 0) return {{0, 0}, {1, 1}};
    first = glm::max(first - 1, 0);
    // With visible columns 3 to 6 of 10, first is 2 and the size is 8 - 2 = 6, which covers
    // columns 2 to 7. At the image's own edge no clear pixel is added.
    return {first, glm::min(last + 2, size) - first};
}

void Image::Paste(const Image& source, Area area, glm::ivec2 corner, int extrusion) {
    for (int y = -extrusion; y < area.size.y + extrusion; ++y) {
        for (int x = -extrusion; x < area.size.x + extrusion; ++x) {
            At(corner.x + x, corner.y + y) = source.At(area.corner.x + std::clamp(x, 0, area.size.x - 1),
                                                       area.corner.y + std::clamp(y, 0, area.size.y - 1));
        }
    }
}

}  // namespace quorvex::atlas
