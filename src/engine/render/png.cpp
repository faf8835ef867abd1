/*
 * Moves pictures between PNG files and SDL surfaces through libpng's simplified API, with four
 * bytes per pixel in R, G, B, A order. Reading takes two steps that share one png_image: the first
 * fills in the size, from which the surface is made, and the second decodes into it. A failed step
 * throws with the library's own message.
 */
#include "engine/render/png.h"

#include <png.h>

namespace quorvex::engine {
namespace {

void Check(bool succeeded, const png_image& image, std::string_view what, const std::filesystem::path& file) {
    if (!succeeded) throw std::runtime_error(fmt::format("Cannot {} {}: {}", what, file.string(), image.message));
}

}  // namespace

SdlSurface ReadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_file(&image, file.c_str()) != 0, image, "read", file);
    image.format = PNG_FORMAT_RGBA;
    SdlSurface pixels(
        SDL_CreateRGBSurfaceWithFormat(0, int(image.width), int(image.height), 32, SDL_PIXELFORMAT_RGBA32));
    // CheckSdl throws next, so libpng's read state, which png_image_finish_read would otherwise
    // release, must be freed first.
    if (!pixels) png_image_free(&image);
    CheckSdl(pixels != nullptr, "make room for " + file.string());
    Check(png_image_finish_read(&image, nullptr, pixels->pixels, pixels->pitch, nullptr) != 0, image, "decode", file);
    return pixels;
}

void WritePng(SDL_Surface& picture, const std::filesystem::path& file) {
    const SdlSurface rgba(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
    CheckSdl(rgba != nullptr, "convert a picture for " + file.string());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(rgba->w),
                    .height = png_uint_32(rgba->h),
                    .format = PNG_FORMAT_RGBA};
    Check(png_image_write_to_file(&image, file.c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0, image, "write",
          file);
}

}  // namespace quorvex::engine
